// The push buttons that close the tool dialogs, all of one size.
#pragma once

#include "toolkit/Button.h"

// Design units (144 pixels per inch); a longer caption widens the button.
constexpr int kToolButtonWidth = 120;
constexpr int kToolButtonHeight = 44;

// A button at (left, top) that ends its dialog with result; the mrCancel one answers Escape.
inline TButtonArgs ToolButtonArgs(const char* name, const char* caption, TModalResult result, int left,
                                  int top) {
  TButtonArgs args;
  args.Name = name;
  args.Text = caption;
  args.ModalResult = result;
  args.Cancel = result == mrCancel;
  args.AutoSize = true;
  args.MinWidth = kToolButtonWidth;
  args.Left = left;
  args.Top = top;
  args.Width = kToolButtonWidth;
  args.Height = kToolButtonHeight;
  return args;
}
