// A small modal dialog asking for one line of text: caption, prompt, edit box, OK and Cancel.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The edit box starts with value, all of it selected. On OK value takes the edited text
// and the result is true; on Cancel or close value stays as it was. An empty prompt
// leaves the prompt line out.
bool InputQuery(HWND owner, std::string_view caption, std::string_view prompt, std::string& value);

// Control identifiers inside the dialog (besides IDOK and IDCANCEL).
constexpr int kInputQueryPromptId = 100;
constexpr int kInputQueryEditId = 101;
