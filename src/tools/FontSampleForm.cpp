/*
 * Shows a header and a paragraph in the font, size and two colours chosen in combo boxes. The
 * constructor builds the controls and fills the colour lists; FormCreate adds the fonts and texts,
 * and FormShow selects the first colours. Each change in a box then ends in UpdateSample, which
 * reads all selections afresh and applies them to both labels, so nothing about the choice is
 * stored outside the controls.
 */
#include "tools/FontSampleForm.h"

#include <algorithm>
#include <string>

#include "toolkit/Application.h"
#include "toolkit/FontList.h"
#include "toolkit/SystemColors.h"
#include "tools/model/FontSampleText.h"

namespace {

constexpr char kHeaderText[] = "Lazy Jumping";
constexpr char kBodyText[] =
    "Quick brown fox jumps over the lazy dog. Every good cow, fox, squirrel, and zebra likes to jump over "
    "happy "
    "dogs. Now is the time for all quick brown dogs to jump over the lazy lynx.";
// Design units (144 pixels per inch).
constexpr int kClientWidth = 540;
constexpr int kBorderWidth = 10;
constexpr int kComboHeight = 36;
constexpr int kColorItemHeight = 30;

TFormArgs FontSampleArgs() {
  TFormArgs args;
  args.Name = "fmFontSample";
  args.ClientWidth = kClientWidth;
  args.ClientHeight = 288;
  args.BorderWidth = kBorderWidth;
  args.Position = poOwnerFormCenter;
  return args;
}

// The controls of the right column keep to the panel's right edge, so that its width's
// rounding at the screen's resolution cannot push them past it.
TAnchors ColumnAnchors(int left) { return left > 0 ? akTop | akRight : akLeft | akTop; }

TComboBoxArgs ColorBoxArgs(const char* name, int left) {
  TComboBoxArgs args;
  args.Name = name;
  args.Left = left;
  args.Anchors = ColumnAnchors(left);
  args.Top = 84;
  args.Width = 240;
  args.Height = kComboHeight;
  args.Style = csOwnerDrawFixed;
  args.ItemHeight = kColorItemHeight;
  return args;
}

TLabelArgs ColorLabelArgs(const char* name, const char* caption, int left) {
  TLabelArgs args;
  args.Name = name;
  args.Text = caption;
  args.Left = left;
  args.Anchors = ColumnAnchors(left);
  args.Top = 54;
  args.Width = 240;
  args.Height = 27;
  return args;
}

// Colour values of the list are plain $00BBGGRR; the top bits would read as system colours.
TColor PlainColor(std::uint32_t value) { return value & 0xFFFFFF; }

}  // namespace

TfmFontSample::TfmFontSample(const TComments& comments, const std::vector<TListItem>& colors,
                             TColorToCodeFunc colorToCode)
    : TForm(FontSampleArgs()), FColors(colors), FComments(&comments), FColorToCode(std::move(colorToCode)) {
  CreateControls();
  ColorBoxColorGetColors(*cmbForeColor);
  ColorBoxColorGetColors(*cmbBackColor);
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnClose = [this](TCloseAction& action) { FormClose(action); };
}

TfmFontSample::~TfmFontSample() {
  // Both run here while the control members still exist; in the base class's destructor they would
  // already be destroyed.
  DoDestroy();
  DestroyWindowHandle();
}

TfmFontSample* TfmFontSample::Create(const TComments& comments, const std::vector<TListItem>& colors,
                                     TColorToCodeFunc colorToCode) {
  return Application().CreateForm<TfmFontSample>(comments, colors, std::move(colorToCode));
}

void TfmFontSample::CreateControls() {
  TPanelArgs panel;
  panel.Name = "pnMain";
  panel.Align = alTop;
  // 540 - 2 * 10 = 520, which is also where the right column ends: 419 + 101 and 280 + 240.
  panel.Width = kClientWidth - 2 * kBorderWidth;  // the children's anchors count from it
  panel.Height = 133;
  pnMain = std::make_unique<TPanel>(this, panel);

  TComboBoxArgs font;
  font.Name = "cmbFont";
  font.Width = 382;
  font.Height = kComboHeight;
  font.Style = csDropDownList;
  font.DropDownCount = 20;
  cmbFont = std::make_unique<TComboBox>(pnMain.get(), font);
  cmbFont->OnChange = [this] { InputChange(); };

  TComboBoxArgs size;
  size.Name = "cmbFontSize";
  size.Left = 419;
  size.Width = 101;
  size.Height = kComboHeight;
  size.Anchors = ColumnAnchors(size.Left);
  size.Style = csDropDown;
  size.DropDownCount = 20;
  size.Items = {"6",  "7",  "8",  "9",  "10", "11", "12", "14", "16", "18",
                "20", "22", "24", "26", "28", "36", "48", "72", "96"};
  // Item 6 is "12", the same as the text below; keep the two in step when the list changes.
  size.ItemIndex = 6;
  size.Text = "12";
  cmbFontSize = std::make_unique<TComboBox>(pnMain.get(), size);
  cmbFontSize->OnChange = [this] { InputChange(); };
  cmbFontSize->OnSelect = [this] { cmbFontSizeSelect(); };

  lbFore = std::make_unique<TLabel>(pnMain.get(), ColorLabelArgs("lbFore", "Text", 0));
  cmbForeColor = std::make_unique<TComboBox>(pnMain.get(), ColorBoxArgs("cmbForeColor", 0));
  lbBack = std::make_unique<TLabel>(pnMain.get(), ColorLabelArgs("lbBack", "Background", 280));
  cmbBackColor = std::make_unique<TComboBox>(pnMain.get(), ColorBoxArgs("cmbBackColor", 280));
  for (TComboBox* box : {cmbForeColor.get(), cmbBackColor.get()}) {
    box->OnSelect = [this] { InputChange(); };
    // The handler copies the pointer box, as the loop variable no longer exists when an item is
    // drawn.
    box->OnDrawItem = [this, box](TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state) {
      ColorBoxDrawItem(*box, canvas, index, rect, state);
    };
  }

  TLabelArgs header;
  header.Name = "lbHeader";
  header.Align = alTop;
  header.WordWrap = true;
  lbHeader = std::make_unique<TLabel>(this, header);

  TLabelArgs body;
  body.Name = "lbBody";
  body.Align = alClient;
  // The alignment gives this label its size: it fills what the header leaves, whatever the length
  // of its text.
  body.AutoSize = false;
  body.WordWrap = true;
  lbBody = std::make_unique<TLabel>(this, body);
}

void TfmFontSample::FormCreate() {
  cmbFont->SetItems(ScreenFontNames());
  cmbFont->SetItemIndex(0);
  lbHeader->SetText(kHeaderText);
  lbBody->SetText(kBodyText);
}

void TfmFontSample::FormShow() {
  cmbForeColor->SetItemIndex(0);
  cmbBackColor->SetItemIndex(1);  // selects nothing with fewer than two colours
  UpdateSample();
}

// Asks for the form to be freed, so a pointer kept from Create must not be used after closing.
void TfmFontSample::FormClose(TCloseAction& action) { action = caFree; }

void TfmFontSample::ColorBoxColorGetColors(TComboBox& box) {
  // Object carries the colour value, which the drawing and UpdateSample read back from the item.
  for (const TListItem& item : ColorBoxItems(FColors, FColorToCode, *FComments))
    box.Add(item.Text, item.Object);
}

void TfmFontSample::ColorBoxDrawItem(TComboBox& box, TCanvas& canvas, int index, const TRect& rect,
                                     TOwnerDrawState state) {
  // Filled before the index check, so that a box with nothing selected still gets its background.
  canvas.FillRect(rect, state.Selected ? clHighlight : clWindow);
  if (index < 0 || index >= box.Count()) return;
  const TListItem& item = box.Item(index);
  const int margin = 2;
  // A row 30 pixels high gives a swatch 30 - 4 = 26 high and 26 * 3 / 2 = 39 wide, and the text
  // starts 2 + 39 + 2 = 43 from the left. The lower limit of 1 covers rows too low for both
  // margins.
  const int swatchHeight = std::max(rect.Height() - 2 * margin, 1);
  const TRect swatch{rect.Left + margin, rect.Top + margin, rect.Left + margin + swatchHeight * 3 / 2,
                     rect.Top + margin + swatchHeight};
  canvas.Rectangle(swatch, clBlack, PlainColor(item.Object));
  TRect textRect = rect;
  textRect.Left = swatch.Right + margin;
  canvas.DrawText(textRect, item.Text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS,
                  box.FontHandle(), state.Selected ? clHighlightText : clWindowText);
}

void TfmFontSample::cmbFontSizeSelect() {
  // The edit field takes the chosen item's text only after this notification.
  int index = cmbFontSize->ItemIndex();
  // Without a selection the typed text stays and is used as it is.
  if (index >= 0) cmbFontSize->SetText(cmbFontSize->Item(index).Text);
  InputChange();
}

void TfmFontSample::InputChange() { UpdateSample(); }

void TfmFontSample::UpdateSample() {
  const int fontIndex = cmbFont->ItemIndex();
  const int foreIndex = cmbForeColor->ItemIndex();
  const int backIndex = cmbBackColor->ItemIndex();
  // With a single colour, for instance, the background box has no selection and the labels keep
  // their look.
  if (fontIndex < 0 || foreIndex < 0 || backIndex < 0) return;
  // Starting from the current font keeps the attributes not chosen here, such as italic.
  TFont font = lbBody->Font();
  font.Name = cmbFont->Item(fontIndex).Text;
  // Read from the text, not the index, because a size outside the list can be typed.
  font.Size = FontSizeFromText(cmbFontSize->Text());
  const TColor fore = PlainColor(cmbForeColor->Item(foreIndex).Object);
  const TColor back = PlainColor(cmbBackColor->Item(backIndex).Object);
  lbBody->SetFont(font);
  lbBody->SetFontColor(fore);
  lbBody->SetColor(back);
  // The header follows the body in name and size but is bold, upright and not underlined whatever
  // the body has.
  TFont header = font;
  header.Bold = true;
  header.Italic = false;
  header.Underline = false;
  lbHeader->SetFont(header);
  lbHeader->SetFontColor(fore);
  lbHeader->SetColor(back);
}
