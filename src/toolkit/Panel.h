// A plain container: a background in its colour, an optional raised or lowered bevel and
// a centred caption; it holds other controls.
#pragma once

#include "toolkit/Control.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

struct TPanelArgs : TControlArgs {
  TBevelCut BevelOuter = bvNone;
  int BorderWidth = 0;  // design units, around aligned children
};

class TPanel : public TControl {
 public:
  TPanel(TWinControl* parent, const TPanelArgs& args);
  ~TPanel() override;

 protected:
  void AdjustCreateParams(TCreateControlParams& params) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint();

  TBevelCut FBevelOuter;
};
