// The main window's layout: its actions, menus and controls with their names, captions,
// shortcuts, handlers and positions (design units at 144 pixels per inch).
#include <string>

#include "app/ColorPickerForm.h"
#include "colour/ColorCode.h"

namespace {

// Plain Windows virtual-key codes with no modifier bits, so each shortcut fires on the bare key.
constexpr TShortCut kShortCutPageUp = 0x21;
constexpr TShortCut kShortCutPageDown = 0x22;

// Groups of exclusive options.
constexpr int kGroupZoom = 1;
// Numbering starts at 1 because option() is given group 0 for options that toggle independently,
// such as Stay on Top.
constexpr int kGroupArea = 2;
constexpr int kGroupWheelSize = 3;
constexpr int kGroupSeparator = 4;

TControlArgs At(const char* name, int left, int top, int width = 0, int height = 0,
                TAnchors anchors = akLeft | akTop) {
  TControlArgs args;
  args.Name = name;
  args.Left = left;
  args.Top = top;
  args.Width = width;
  args.Height = height;
  args.Anchors = anchors;
  return args;
}

TLabelArgs LabelAt(const char* name, int left, int top, const char* caption,
                   TAnchors anchors = akLeft | akTop) {
  TLabelArgs args;
  // Assigning through the base reference replaces the whole TControlArgs part and leaves the
  // label's own fields at their defaults. It comes first, since a base field set earlier would be
  // overwritten.
  static_cast<TControlArgs&>(args) = At(name, left, top, 0, 0, anchors);
  args.Text = caption;
  return args;
}

TScrollBarArgs SliderAt(const char* name, int top) {
  TScrollBarArgs args;
  // 163 + 427 = 590, which leaves 10 free of the 600-wide client area. Anchoring both sides keeps
  // that margin when the window is widened.
  static_cast<TControlArgs&>(args) = At(name, 163, top, 427, 24, akLeft | akRight | akBottom);
  args.Min = 0;
  args.Max = 255;
  // A scroll bar stops at Max - PageSize + 1 when it has a page, so a page of 10 would end at 246.
  // With 0 the thumb reaches the full 255.
  args.PageSize = 0;
  return args;
}

// A strip docked at the bottom with 10 free around it; the gap above a neighbour below is
// that neighbour's, so gaps are not counted twice.
TControlArgs BottomStrip(const char* name, int height, bool gapAbove) {
  TControlArgs args;
  args.Name = name;
  args.Height = height;
  args.Align = alBottom;
  args.Anchors = akLeft | akRight | akBottom;
  args.Spacing.Left = 10;
  args.Spacing.Right = 10;
  args.Spacing.Bottom = 10;
  args.Spacing.Top = gapAbove ? 10 : 0;
  return args;
}

}  // namespace

// The returned address is kept in the form's fields and in the menu rows, so an action must stay
// where it is in alMain for as long as the form lives.
TAction* TfmColorPicker::AddAction(const TActionArgs& args) { return &alMain.Add(args); }

// Runs before CreateMenus and BindListCommands, which both use the action pointers set here. The
// order of the calls is the order of the list.
void TfmColorPicker::CreateActions() {
  // The enable rules are asked again on each update instead of being pushed when the list changes,
  // so code that adds or removes entries need not touch the actions.
  auto always = [this](TAction& a) { EnabledAtAllTimes(a); };
  auto nonEmpty = [this](TAction& a) { EnabledWhenHistoryNonEmpty(a); };
  auto selected = [this](TAction& a) { EnabledWhenHistoryItemSelected(a); };
  auto command = [](const char* name, const char* caption, const char* category, TActionEvent update,
                    TActionEvent execute = {}, bool translated = true) {
    TActionArgs args;
    args.Name = name;
    args.Caption = caption;
    args.Translated = translated;
    args.Category = category;
    args.OnUpdate = std::move(update);
    args.OnExecute = std::move(execute);
    return args;
  };
  // Capturing command by reference works because option is called only inside this function. The
  // handlers stored in the actions capture the form pointer or nothing, never these locals.
  auto option = [&command](const char* name, const char* caption, const char* category, int group,
                           TActionEvent update, TActionEvent execute = {}, bool translated = true) {
    TActionArgs args = command(name, caption, category, std::move(update), std::move(execute), translated);
    args.AutoCheck = true;
    args.GroupIndex = group;
    return args;
  };
  constexpr bool kFixed = false;  // caption stays as it is in every language

  // Copy, Delete, Comment, Save, Clear and Open get no execute handler here; BindListCommands
  // attaches theirs once the controls exist.
  acCopy = AddAction(command("acCopy", "Copy to Clipboard", "Color Operations", selected));
  acDelete = AddAction(command("acDelete", "Delete Colour", "Color Operations", selected));
  acComment = AddAction(command("acComment", "Comment Colour", "Color Operations", selected));
  acText = AddAction(command(
      "acText", "Text", "Tools", [this](TAction& a) { acTextUpdate(a); },
      [this](TAction&) { acTextExecute(); }));
  acSave = AddAction(command("acSave", "Save As...", "History", nonEmpty));
  acClear = AddAction(command("acClear", "Clear All", "History", nonEmpty));
  acOpen = AddAction(command("acOpen", "Open", "History", always));
  acRGBWheel = AddAction(command(
      "acRGBWheel", "RGB", "Tools", always, [this](TAction&) { acRGBWheelExecute(); }, kFixed));
  acRYBWheel = AddAction(command(
      "acRYBWheel", "RYB", "Tools", always, [this](TAction&) { acRYBWheelExecute(); }, kFixed));
  acAbout = AddAction(command("acAbout", "About", "Help", always, [this](TAction&) { acAboutExecute(); }));
  acShowCss = AddAction(
      option("acShowCss", "Show CSS Code", "Options", 0, always, [this](TAction&) { RefreshColorCodes(); }));
  acHotkeys =
      AddAction(command("acHotkeys", "Hotkeys", "Options", always, [this](TAction&) { acHotkeysExecute(); }));
  // One handler serves the whole group and ignores which action called it, so ZoomChanged has to
  // find the current choice from the form's state.
  auto zoomChange = [this](TAction&) { ZoomChanged(); };
  acZoom3x = AddAction(option("acZoom3x", "3x", "Options", kGroupZoom, always, zoomChange, kFixed));
  acZoom9x = AddAction(option("acZoom9x", "9x", "Options", kGroupZoom, always, zoomChange, kFixed));
  acZoom15x = AddAction(option("acZoom15x", "15x", "Options", kGroupZoom, always, zoomChange, kFixed));
  acZoomDisable = AddAction(option("acZoomDisable", "Disable", "Options", kGroupZoom, always, zoomChange));
  auto areaChange = [this](TAction&) { SampleAreaChanged(); };
  acColorPickingArea1Px = AddAction(
      option("acColorPickingArea1Px", "1 Pixel (Precise)", "Options", kGroupArea, always, areaChange));
  acColorPickingArea3Px =
      AddAction(option("acColorPickingArea3Px", "3 by 3 Average", "Options", kGroupArea, always, areaChange));
  acColorPickingArea5Px =
      AddAction(option("acColorPickingArea5Px", "5 by 5 Average", "Options", kGroupArea, always, areaChange));
  acStayOnTop = AddAction(
      option("acStayOnTop", "Stay on Top", "Options", 0, always, [this](TAction&) { ApplyStayOnTop(); }));
  acLanguage = AddAction(command(
      "acLanguage", "Language", "Options", always, [this](TAction&) { SelectLanguage(); }, kFixed));
  acHelp = AddAction(command("acHelp", "Online Help", "Help", always, [this](TAction&) { acHelpExecute(); }));
  // The wheel sizes have no execute handler: choosing one only moves the check mark within the
  // group, and the state is there to be read later.
  acNumberOfColors6 =
      AddAction(option("acNumberOfColors6", "6", "Tools", kGroupWheelSize, always, {}, kFixed));
  acNumberOfColors18 =
      AddAction(option("acNumberOfColors18", "18", "Tools", kGroupWheelSize, always, {}, kFixed));
  acNumberOfColors36 =
      AddAction(option("acNumberOfColors36", "36", "Tools", kGroupWheelSize, always, {}, kFixed));
  acNumberOfColors54 =
      AddAction(option("acNumberOfColors54", "54", "Tools", kGroupWheelSize, always, {}, kFixed));

  // Page Up and Page Down have no caption and appear in no menu row, so the shortcut is their way
  // in. They also have no update handler, so no enable rule is applied to them.
  TActionArgs zoomUp = command(
      "acZoomUp", "", "", {}, [this](TAction&) { acZoomUpExecute(); }, kFixed);
  zoomUp.ShortCut = kShortCutPageUp;
  acZoomUp = AddAction(zoomUp);
  TActionArgs zoomDown = command(
      "acZoomDown", "", "", {}, [this](TAction&) { acZoomDownExecute(); }, kFixed);
  zoomDown.ShortCut = kShortCutPageDown;
  acZoomDown = AddAction(zoomDown);

  // No handler is needed for a plain switch whose checked state is looked up when it matters. Auto
  // Save below works the same way: FormDestroy reads it at exit.
  acAutoCopy = AddAction(option("acAutoCopy", "Auto Copy", "", 0, always));
  // Exclusive with the other sample areas through its group number, although it is added well
  // after them; the position in the list plays no part in that.
  acColorPickingArea7Px =
      AddAction(option("acColorPickingArea7Px", "7 by 7 Average", "Options", kGroupArea, always, areaChange));
  acLowercaseCode =
      AddAction(option("acLowercaseCode", "Lowercase Code", "Options", 0, always, [this](TAction&) {
        // The list rows take the letter case when drawn again.
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        // RedrawWindow without RDW_UPDATENOW only marks the window as needing paint, so this
        // normally runs before the rows are drawn again.
        LiveCodeFormatChanged();
      }));
  acAutoSave = AddAction(option("acAutoSave", "Auto Save", "History", 0, always));
  auto separatorChange = [this](TAction&) { RefreshColorCodes(); };
  acSeparatorComma =
      AddAction(option("acSeparatorComma", "Comma", "Options", kGroupSeparator, always, separatorChange));
  acSeparatorSemicolon = AddAction(
      option("acSeparatorSemicolon", "Semicolon", "Options", kGroupSeparator, always, separatorChange));
  acSeparatorSpace =
      AddAction(option("acSeparatorSpace", "Space", "Options", kGroupSeparator, always, separatorChange));
  acMouseColorCapture = AddAction(option(
      "acMouseColorCapture", "Mouse click colour capture", "Options", 0,
      [](TAction& a) {
        // Sets both states outright instead of using the shared enable rule. The mouse hook learns
        // whether capture is on from this action's check mark, through MouseCaptureOn.
        a.SetVisible(true);
        a.SetEnabled(true);
      },
      [this](TAction&) { acMouseColorCaptureExecute(); }));
}

// The first value of a row is its depth, and a row belongs to the nearest row above it that is one
// level shallower: acNumberOfColors6 at 3 sits under Number of Colours at 2, Colour Wheels at 1
// and Tools at 0. Rows without an action carry their own caption, "-" being a dividing line. The
// action pointers are copied into the rows, so CreateActions must have run.
void TfmColorPicker::CreateMenus() {
  const std::vector<TMenuRow> menuRows{
      {0, "mmiOptions", nullptr, "Options"},
      {1, "mmiZoom", nullptr, "Zoom"},
      {2, "", acZoom3x},
      {2, "", acZoom9x},
      {2, "", acZoom15x},
      {2, "", acZoomDisable},
      {1, "mmiColorPickingArea", nullptr, "Colour Sample Area"},
      {2, "", acColorPickingArea1Px},
      {2, "", acColorPickingArea3Px},
      {2, "", acColorPickingArea5Px},
      {2, "", acColorPickingArea7Px},
      {1, "", acHotkeys},
      {1, "", acMouseColorCapture},
      {1, "", nullptr, "-"},
      {1, "", acAutoCopy},
      {1, "", acLowercaseCode},
      {1, "", acShowCss},
      {1, "mmiSeparator", nullptr, "Separator"},
      {2, "", acSeparatorSpace},
      {2, "", acSeparatorComma},
      {2, "", acSeparatorSemicolon},
      {1, "", nullptr, "-"},
      {1, "", acStayOnTop},
      {1, "", acLanguage},
      {0, "mmiTools", nullptr, "Tools"},
      {1, "mmiColorWheels", nullptr, "Colour Wheels"},
      {2, "", acRGBWheel},
      {2, "", acRYBWheel},
      {2, "mmiNumberOfColours", nullptr, "Number of Colours"},
      {3, "", acNumberOfColors6},
      {3, "", acNumberOfColors18},
      {3, "", acNumberOfColors36},
      {3, "", acNumberOfColors54},
      {1, "", acText},
      {0, "mmiColorList", nullptr, "Colour List"},
      {1, "", acOpen},
      {1, "", acSave},
      {1, "", acClear},
      {1, "", acAutoSave},
      {0, "mmiHelp", nullptr, "Help"},
      {1, "", acHelp},
      {1, "", acAbout},
  };
  MainMenu = std::make_unique<TMainMenu>(this, menuRows);
  const std::vector<TMenuRow> popupRows{
      {0, "pmiCopy", acCopy},
      {0, "pmiComment", acComment},
      {0, "pmiDelete", acDelete},
  };
  // Must exist before CreateControls, which hands the raw pointer to the list box. The form keeps
  // ownership, and since the menu is declared before lbDraw it is destroyed after it.
  pmColorOperations = std::make_unique<TPopupMenu>(this, popupRows);
}

// Windowed controls are made in tab order; the docked strips in top-to-bottom order.
void TfmColorPicker::CreateControls() {
  TListBoxArgs list;
  // Anchored on all four sides, so the list takes up the window's extra width and height, while
  // the controls below it hold to the bottom edge.
  static_cast<TControlArgs&>(list) = At("lbDraw", 326, 7, 264, 197, akLeft | akTop | akRight | akBottom);
  list.Style = lbOwnerDrawFixed;
  list.ItemHeight = 24;
  list.DragAutomatic = true;
  list.PopupMenu = pmColorOperations.get();
  lbDraw = std::make_unique<TListBox>(this, list);
  // lbDrawDrawItem and lbDrawClick use FEntries, which the constructor makes only after this
  // function returns, so nothing in here may cause the list to be drawn or clicked.
  lbDraw->OnDrawItem = [this](TCanvas& c, int index, const TRect& r, TOwnerDrawState state) {
    lbDrawDrawItem(c, index, r, state.Selected);
  };
  lbDraw->OnClick = [this] { lbDrawClick(); };

  TButtonArgs copy;
  static_cast<TControlArgs&>(copy) = At("bbCopy", 326, 222, 264, 35, akLeft | akBottom);
  copy.Text = "Copy Value";
  // The button may grow for a longer translated caption, while MinWidth keeps it at least as wide
  // as the list above it in the initial layout.
  copy.AutoSize = true;
  copy.MinWidth = 264;
  bbCopy = std::make_unique<TButton>(this, copy);
  bbCopy->OnClick = [this] { bbCopyClick(); };

  TComboBoxArgs notation;
  static_cast<TControlArgs&>(notation) = At("cmbDisplayType", 10, 223, 144, 33, akLeft | akBottom);
  notation.Style = csDropDownList;
  // Filled straight from kDisplayTypeNames, so an item's index in the box is its index in that
  // table. Reordering the table changes what a given index means.
  for (std::string_view name : kDisplayTypeNames) notation.Items.emplace_back(name);
  notation.ItemIndex = 0;
  notation.DropDownCount = 20;
  notation.ItemHeight = 25;
  cmbDisplayType = std::make_unique<TComboBox>(this, notation);
  // Attached after construction, so selecting item 0 above cannot reach RefreshColorCodes while
  // the code box does not exist yet.
  cmbDisplayType->OnChange = [this] { RefreshColorCodes(); };

  TEditArgs code;
  static_cast<TControlArgs&>(code) = At("edCurrentColor", 163, 223, 151, 33, akLeft | akBottom);
  code.MaxLength = 30;
  edCurrentColor = std::make_unique<TEdit>(this, code);
  // The handler receives a copy of the key, so it can react to the keystroke but cannot consume it
  // by zeroing the value.
  edCurrentColor->OnKeyDown = [this](WORD& key, TShiftState) { edCurrentColorKeyDown(key); };

  TRadioGroupArgs mixing;
  static_cast<TControlArgs&>(mixing) = At("rgMixingMode", 163, 278, 427, 80, akLeft | akRight | akBottom);
  mixing.Items = {"RGB", "HSV", "HSL"};
  mixing.Columns = 3;
  // Starts with no mode chosen. The click handler is attached afterwards, so it is not run for
  // this initial state.
  mixing.ItemIndex = -1;
  rgMixingMode = std::make_unique<TRadioGroup>(this, mixing);
  rgMixingMode->OnClick = [this] { rgMixingModeClick(); };

  sbRValue = std::make_unique<TScrollBar>(this, SliderAt("sbRValue", 373));
  sbGValue = std::make_unique<TScrollBar>(this, SliderAt("sbGValue", 410));
  sbBValue = std::make_unique<TScrollBar>(this, SliderAt("sbBValue", 448));
  // The three sliders share one handler, attached only once all of them exist, so it can read the
  // other two whichever one moved.
  for (TScrollBar* slider : {sbRValue.get(), sbGValue.get(), sbBValue.get()})
    slider->OnChange = [this] { MixingSliderChange(); };

  pbColor = std::make_unique<TPaintBox>(this, At("pbColor", 10, 7, 144, 76));
  pbColor->OnPaint = [this](TCanvas& c) { pbColorPaint(c); };
  lbColor = std::make_unique<TLabel>(this, LabelAt("lbColor", 10, 88, "Color"));
  lbPosition = std::make_unique<TLabel>(this, LabelAt("lbPosition", 10, 112, "Position"));
  lbDist = std::make_unique<TLabel>(this, LabelAt("lbDist", 10, 137, "|0, 0|"));
  pbZoom = std::make_unique<TPaintBox>(this, At("pbZoom", 163, 7, 151, 151));
  pbZoom->OnPaint = [this](TCanvas& c) { pbZoomPaint(c); };

  // Anchored to the bottom like the sliders and their labels, so this whole block moves down
  // together when the window grows and the list above gains the space.
  pbPickedColor = std::make_unique<TPaintBox>(this, At("pbPickedColor", 10, 278, 144, 80, akLeft | akBottom));
  pbPickedColor->OnPaint = [this](TCanvas& c) { pbPickedColorPaint(c); };
  lbRValue = std::make_unique<TLabel>(this, LabelAt("lbRValue", 11, 372, "R: %u", akLeft | akBottom));
  lbGValue = std::make_unique<TLabel>(this, LabelAt("lbGValue", 10, 409, "G: %u", akLeft | akBottom));
  lbBValue = std::make_unique<TLabel>(this, LabelAt("lbBValue", 10, 447, "B: %u", akLeft | akBottom));

  // With a client height of 660 the three strips and their gaps take 10 + 60 + 10 + 60 + 10 + 25 +
  // 10 = 185, so this area begins at 475, just below the last slider, which ends at 448 + 24 =
  // 472.
  pbGradient = std::make_unique<TPaintBox>(this, BottomStrip("pbGradient", 60, true));
  pbGradient->OnPaint = [this](TCanvas& c) { pbGradientPaint(c); };
  pbHarmonicColors = std::make_unique<TPaintBox>(this, BottomStrip("pbHarmonicColors", 60, false));
  pbHarmonicColors->OnPaint = [this](TCanvas& c) { pbHarmonicColorsPaint(c); };

  TLabelArgs partner;
  static_cast<TControlArgs&>(partner) = BottomStrip("lbVelmora", 25, false);
  partner.Text = kPartnerLinkCaption;
  // The label keeps the width of its strip instead of following its text. FitPartnerLink depends
  // on this: it compares the text's width with the label's to see what is cut off.
  partner.AutoSize = false;
  partner.HandCursor = true;
  lbVelmora = std::make_unique<TLabel>(this, partner);
  // Colour values hold blue in the high byte and red in the low one, so this is red 0x21, green
  // 0x96, blue 0xF3: a light blue.
  lbVelmora->SetFontColor(0xF39621);
  lbVelmora->OnClick = [this] { lbVelmoraClick(); };

  // In milliseconds, so at most about ten ticks a second. FormDestroy disables the timer before it
  // releases the sampler.
  Timer.SetInterval(100);
  Timer.OnTimer = [this] { TimerTimer(); };
}

// A translation of the partner link wider than its line widens the window by what is
// missing, so that the whole text shows; the anchored controls and the strips stretch
// with it, and the window cannot be made narrower than that again.
void TfmColorPicker::FitPartnerLink() {
  if (!lbVelmora->Visible()) return;
  // Called for its effect, not its result: the window has to exist before the text and the label
  // are measured.
  Handle();
  const int missing = lbVelmora->TextWidth() - lbVelmora->Width();
  // The window is only ever widened here. A shorter translation keeps the present width, and a
  // repeated call with the same text finds nothing missing.
  if (missing <= 0) return;
  // Taken before the resize, because afterwards the bounds already include the growth and it would
  // be counted twice. For example, a text of 640 in a label of 580 misses 60, so a client width of
  // 600 becomes 660 and the outer width also gains 60.
  const int width = BoundsRect().Width() + missing;
  SetClientSize(ClientWidth() + missing, ClientHeight());
  // The minimum applies to the outer size, hence width and not the client width. Before FormShow
  // has set a minimum there is nothing to raise, and FormShow then takes the widened bounds
  // itself.
  if (MinWidth() > 0) SetMinSize(width, MinHeight());
}
