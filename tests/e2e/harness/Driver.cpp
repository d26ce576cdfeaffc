/*
 * Runs the driver program under Wine and turns its text replies into typed values. A TDriver keeps
 * one process in "serve" mode and passes each request through Call, which writes one line and
 * reads reply lines up to "ok". The other methods only build the words and convert the fields, so
 * their field names must match what the driver's commands print. A TBackgroundDriver instead gives
 * a process of its own to a single command and is ready once that has printed its first line.
 * Failures arrive as std::runtime_error.
 */
#include "harness/Driver.h"

#include <cstdio>
#include <stdexcept>

#include "harness/Session.h"
#include "harness/Wait.h"

namespace {

// Applies to each line read and not to the whole reply, so a long list may take longer in total.
constexpr auto kReplyTimeout = std::chrono::seconds(30);

// The counterpart of InfoLine in the driver's WindowCommands.cpp. Fields that are not needed here,
// such as "tid" or "style", are left out.
TWindowInfo ToWindowInfo(const TFields& fields) {
  TWindowInfo info;
  info.Hwnd = static_cast<THandle>(fields.Number("hwnd"));
  info.Class = fields.Text("class");
  info.Text = fields.Text("text");
  info.Pid = fields.Number("pid");
  info.Visible = fields.Flag("visible");
  info.Iconic = fields.Flag("iconic");
  info.Enabled = fields.Flag("enabled");
  info.Foreground = fields.Flag("foreground");
  info.X = static_cast<int>(fields.Number("x"));
  info.Y = static_cast<int>(fields.Number("y"));
  info.W = static_cast<int>(fields.Number("w"));
  info.H = static_cast<int>(fields.Number("h"));
  info.ClientX = static_cast<int>(fields.Number("cx"));
  info.ClientY = static_cast<int>(fields.Number("cy"));
  info.ClientW = static_cast<int>(fields.Number("cw"));
  info.ClientH = static_cast<int>(fields.Number("ch"));
  info.Id = fields.Number("id");
  info.XWindow = static_cast<unsigned long long>(fields.Number("xid"));
  return info;
}

// Starts the driver on words in the session's prefix: it answers through pipes, and its
// errors go to the session's log.
std::unique_ptr<TProcess> StartDriver(const std::vector<std::string>& words) {
  const TSession& session = TSession::Get();
  TProcessOptions options;
  options.Pipes = true;
  options.OutputFile = session.WorkDir() + "/driver-errors.log";
  return std::make_unique<TProcess>(session.WineCommand(session.DriverExe(), words), options);
}

// The driver started on words with its first output line, or nothing when it gave none. A
// Wine process now and then ends at once, before its first line, while the server is still
// busy with the previous test's processes; one more start is enough.
std::unique_ptr<TProcess> StartDriverWithFirstLine(const std::vector<std::string>& words,
                                                   std::chrono::milliseconds timeout,
                                                   std::string& firstLine) {
  // A second start happens only when the first process ended without a line. Each process that is
  // given up is destroyed before the next one starts, and the one that answered is handed to the
  // caller.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::unique_ptr<TProcess> process = StartDriver(words);
    if (auto line = process->ReadLine(timeout)) {
      firstLine = *line;
      return process;
    }
    // Still running means slow and not ended early, so another start would only wait the whole
    // timeout again.
    if (process->Running()) break;
  }
  return nullptr;
}

}  // namespace

// Hexadecimal with a 0x prefix, for example 66000 gives "0x101d0". The buffer has room for the 16
// digits of a 64-bit handle.
std::string FormatHandle(THandle window) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%llx", window);
  return buffer;
}

TDriver::TDriver() {
  std::string line;
  FProcess = StartDriverWithFirstLine({"serve"}, kReplyTimeout, line);
  // The "ready" line has to be consumed here, or the first Call would take it for its reply and
  // throw.
  if (!FProcess || line != "ready") throw std::runtime_error("the driver did not start");
}

// FProcess is never null here, because a constructor that throws leaves no object to destroy.
TDriver::~TDriver() {
  if (FProcess->Running()) {
    // The process can end between the check and the write, and an exception must not leave a
    // destructor.
    try {
      FProcess->Write("quit\n");
    } catch (...) {
    }
    // Gives the driver a moment to end by itself after "quit".
    FProcess->Wait(std::chrono::seconds(2));
  }
}

// One request and its whole reply. Lines that start with "| " are data, "ok" ends the reply, and
// any other line is the driver's error text and is thrown with the request. Commands that print
// nothing give an empty vector, so callers use at(0) only where a line is expected.
std::vector<TFields> TDriver::Call(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    // Quoting keeps a word with spaces, such as a window title, one argument on the driver's side.
    line += QuoteWord(word);
  }
  FProcess->Write(line + "\n");
  std::vector<TFields> result;
  for (;;) {
    auto reply = FProcess->ReadLine(kReplyTimeout);
    if (!reply) throw std::runtime_error("the driver gave no answer to: " + line);
    // Only the two characters of the prefix are cut off, and the rest is parsed as fields.
    if (reply->rfind("| ", 0) == 0)
      result.emplace_back(reply->substr(2));
    else if (*reply == "ok")
      return result;
    else
      throw std::runtime_error("driver: " + line + ": " + *reply);
  }
}

THandle TDriver::FindWindow(const std::string& windowClass, const std::string& title) {
  return static_cast<THandle>(Call({"find-window", windowClass, title}).at(0).Number("hwnd"));
}

std::vector<TWindowInfo> TDriver::Windows(const std::string& windowClass, const std::string& title) {
  std::vector<TWindowInfo> windows;
  for (const TFields& fields : Call({"windows", windowClass, title})) windows.push_back(ToWindowInfo(fields));
  return windows;
}

TWindowInfo TDriver::WaitVisibleWindow(const std::string& windowClass, const std::string& title,
                                       std::chrono::milliseconds timeout) {
  TWindowInfo found;
  // Polls the "windows" list because "wait-window" is also satisfied by a hidden window. The list
  // is topmost first, so among several visible matches the upper one is returned.
  bool seen = WaitUntil(
      [&] {
        for (const TWindowInfo& window : Windows(windowClass, title)) {
          if (window.Visible) {
            found = window;
            return true;
          }
        }
        return false;
      },
      timeout, std::chrono::milliseconds(50));
  if (!seen)
    throw std::runtime_error("no visible window of class '" + windowClass + "' titled '" + title + "'");
  return found;
}

// "info" fails for a handle that is no window, and that error is the answer here.
bool TDriver::Exists(THandle window) {
  try {
    Call({"info", FormatHandle(window)});
    return true;
  } catch (const std::runtime_error&) {
    return false;
  }
}

TWindowInfo TDriver::Info(THandle window) { return ToWindowInfo(Call({"info", FormatHandle(window)}).at(0)); }

std::optional<TWindowInfo> TDriver::Foreground() {
  TFields fields = Call({"foreground"}).at(0);
  // Must come before ToWindowInfo: without a foreground window the reply holds nothing but hwnd.
  if (fields.Number("hwnd") == 0) return std::nullopt;
  return ToWindowInfo(fields);
}

THandle TDriver::Focus(THandle window) {
  return static_cast<THandle>(Call({"focus", FormatHandle(window)}).at(0).Number("hwnd"));
}

std::string TDriver::Text(THandle window) { return Call({"text", FormatHandle(window)}).at(0).Text("text"); }

std::vector<TWindowInfo> TDriver::Children(THandle window) {
  std::vector<TWindowInfo> children;
  for (const TFields& fields : Call({"children", FormatHandle(window)}))
    children.push_back(ToWindowInfo(fields));
  return children;
}

// Looks among the direct children only and throws when none has the id. FindChild also reaches
// deeper descendants.
TWindowInfo TDriver::Child(THandle window, long long id) {
  return ToWindowInfo(Call({"child", FormatHandle(window), std::to_string(id)}).at(0));
}

TWindowInfo TDriver::FindChild(THandle window, const std::string& childClass, const std::string& text) {
  return ToWindowInfo(Call({"find-child", FormatHandle(window), childClass, text}).at(0));
}

// path holds the position to open at each level, and an empty one lists the window's top-level
// menu. Every call is a separate request to the driver.
std::vector<TMenuItem> TDriver::Menu(THandle window, const std::vector<int>& path) {
  std::vector<std::string> words{"menu", FormatHandle(window)};
  for (int position : path) words.push_back(std::to_string(position));
  std::vector<TMenuItem> items;
  for (const TFields& fields : Call(words)) {
    TMenuItem item;
    item.Pos = static_cast<int>(fields.Number("pos"));
    item.Id = fields.Number("id");
    item.Caption = fields.Text("caption");
    item.Checked = fields.Flag("checked");
    item.Enabled = fields.Flag("enabled");
    item.Separator = fields.Flag("separator");
    item.Submenu = fields.Flag("submenu");
    items.push_back(item);
  }
  return items;
}

// Depth-first search for a command id. An item that opens a submenu is entered and never matched
// itself, and separators are skipped.
std::optional<TMenuItem> TDriver::FindMenuItem(THandle window, std::vector<int>& path, long long id) {
  for (const TMenuItem& item : Menu(window, path)) {
    if (item.Submenu) {
      // path grows by one position for the nested call and shrinks again before either return, so
      // it is unchanged for the caller. A submenu at position 0 inside the one at position 2 is
      // listed with path 2, 0.
      path.push_back(item.Pos);
      auto found = FindMenuItem(window, path, id);
      path.pop_back();
      if (found) return found;
    } else if (!item.Separator && item.Id == id) {
      return item;
    }
  }
  return std::nullopt;
}

// The search starts at the top level with an empty path. The result's Pos counts within its own
// menu, not from the top.
std::optional<TMenuItem> TDriver::MenuItem(THandle window, long long id) {
  std::vector<int> path;
  return FindMenuItem(window, path, id);
}

TListState TDriver::List(THandle listBox) {
  std::vector<TFields> lines = Call({"list", FormatHandle(listBox)});
  TListState state;
  state.Count = static_cast<int>(lines.at(0).Number("count"));
  state.Selected = static_cast<int>(lines.at(0).Number("sel"));
  state.Top = static_cast<int>(lines.at(0).Number("top"));
  for (size_t i = 1; i < lines.size(); ++i) {
    state.Texts.push_back(lines[i].Text("text"));
    state.Data.push_back(lines[i].Number("data"));
  }
  return state;
}

TComboState TDriver::Combo(THandle comboBox) {
  std::vector<TFields> lines = Call({"combo", FormatHandle(comboBox)});
  TComboState state;
  state.Count = static_cast<int>(lines.at(0).Number("count"));
  state.Selected = static_cast<int>(lines.at(0).Number("sel"));
  state.Text = lines.at(0).Text("text");
  // As in List, the first line is the summary and each later one an item.
  for (size_t i = 1; i < lines.size(); ++i) state.Items.push_back(lines[i].Text("text"));
  return state;
}

TScrollState TDriver::Scroll(THandle window, const std::string& bar) {
  TFields fields = Call({"scroll", FormatHandle(window), bar}).at(0);
  // Filled by position, so the order must stay that of TScrollState's members.
  return {static_cast<int>(fields.Number("pos")), static_cast<int>(fields.Number("min")),
          static_cast<int>(fields.Number("max")), static_cast<int>(fields.Number("page"))};
}

// Returns once the message is queued. The window may not have handled it yet, so a test has to
// wait for the effect or use Send.
void TDriver::Post(THandle window, const std::string& message, long long wParam, long long lParam) {
  Call({"post", FormatHandle(window), message, std::to_string(wParam), std::to_string(lParam)});
}

long long TDriver::Send(THandle window, const std::string& message, long long wParam, long long lParam) {
  return Call({"send", FormatHandle(window), message, std::to_string(wParam), std::to_string(lParam)})
      .at(0)
      .Number("result");
}

std::optional<std::string> TDriver::ClipboardText() {
  TFields fields = Call({"clip-get"}).at(0);
  // Tells a clipboard without text from one that holds an empty text.
  if (!fields.Flag("present")) return std::nullopt;
  return fields.Text("text");
}

void TDriver::SetClipboardText(const std::string& text) { Call({"clip-set", text}); }

std::string TDriver::Pixel(int x, int y) {
  return Call({"pixel", std::to_string(x), std::to_string(y)}).at(0).Text("colour");
}

void TDriver::SetCursor(int x, int y) { Call({"set-cursor", std::to_string(x), std::to_string(y)}); }

void TDriver::Move(THandle window, int x, int y) {
  Call({"move", FormatHandle(window), std::to_string(x), std::to_string(y)});
}

std::vector<TMonitor> TDriver::Monitors() {
  std::vector<TMonitor> monitors;
  for (const TFields& f : Call({"monitors"})) {
    const int x = static_cast<int>(f.Number("x")), y = static_cast<int>(f.Number("y"));
    const int workX = static_cast<int>(f.Number("workx")), workY = static_cast<int>(f.Number("worky"));
    // The driver gives sizes, while the edges are stored: x 1920 and w 1280 give a right edge of
    // 3200, the first column past the monitor. The values are filled by position, so their order
    // matters.
    monitors.push_back({x, y, x + static_cast<int>(f.Number("w")), y + static_cast<int>(f.Number("h")), workX,
                        workY, workX + static_cast<int>(f.Number("workw")),
                        workY + static_cast<int>(f.Number("workh")), f.Flag("primary")});
  }
  return monitors;
}

// words is the driver's whole command line and must not be empty, since its first word names the
// command in the error.
TBackgroundDriver::TBackgroundDriver(const std::vector<std::string>& words,
                                     std::chrono::milliseconds timeout) {
  std::string line;
  FProcess = StartDriverWithFirstLine(words, timeout, line);
  if (!FProcess) throw std::runtime_error("the background driver (" + words.at(0) + ") did not get ready");
  // Parsed as it came: a command run directly has no "| " prefix to strip, unlike the replies that
  // Call reads.
  FReady = TFields(line);
}
