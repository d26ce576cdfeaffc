// The text sample window: a heading and a paragraph in one colour of the colour list on
// a background of another, in a chosen font and size. Modeless; each use opens a new one.
#pragma once

#include <memory>
#include <vector>

#include "colour/ColorCode.h"
#include "files/Comments.h"
#include "toolkit/ComboBox.h"
#include "toolkit/Form.h"
#include "toolkit/ItemList.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"

// How the main window's Text command opens one:
//   auto* sample = TfmFontSample::Create(*FColorComments, lbDraw->Items(),
//                                        [this](TColor c, bool css) { return ColorToCode(c, css); });
//   sample->SetCaption(<acText's caption>);
//   sample->lbFore->SetText(Lang->Translate("Text"));
//   sample->lbBack->SetText(Lang->Translate("Background"));
//   sample->Show();
// The window copies the entries (text and colour value each); the comment store and the
// formatter must outlive it (the application destroys tool windows before the main one).
class TfmFontSample : public TForm {
 public:
  TfmFontSample(const TComments& comments, const std::vector<TListItem>& colors,
                TColorToCodeFunc colorToCode);
  ~TfmFontSample() override;

  // A new window owned by the application object (not shown yet), or nullptr.
  static TfmFontSample* Create(const TComments& comments, const std::vector<TListItem>& colors,
                               TColorToCodeFunc colorToCode);

  std::unique_ptr<TPanel> pnMain;
  std::unique_ptr<TComboBox> cmbFont;
  std::unique_ptr<TComboBox> cmbFontSize;
  std::unique_ptr<TLabel> lbFore;
  std::unique_ptr<TComboBox> cmbForeColor;
  std::unique_ptr<TLabel> lbBack;
  std::unique_ptr<TComboBox> cmbBackColor;
  std::unique_ptr<TLabel> lbHeader;
  std::unique_ptr<TLabel> lbBody;

 private:
  void CreateControls();
  void FormCreate();
  void FormShow();
  void FormClose(TCloseAction& action);
  void ColorBoxColorGetColors(TComboBox& box);
  void ColorBoxDrawItem(TComboBox& box, TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state);
  void cmbFontSizeSelect();
  void InputChange();
  void UpdateSample();

  std::vector<TListItem> FColors;
  const TComments* FComments;
  TColorToCodeFunc FColorToCode;
};
