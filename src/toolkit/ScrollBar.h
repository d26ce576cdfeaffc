// A scroll bar used as a slider. Its position changes by the user or from code (also by
// being clamped to a new maximum), and either way raises OnChange.
#pragma once

#include "toolkit/Control.h"

enum TScrollBarKind { sbHorizontal, sbVertical };

struct TScrollBarArgs : TControlArgs {
  TScrollBarKind Kind = sbHorizontal;
  int Min = 0;
  int Max = 100;
  int Position = 0;
  int PageSize = 0;
  int SmallChange = 1;
  int LargeChange = 1;
};

class TScrollBar : public TControl {
 public:
  TScrollBar(TWinControl* parent, const TScrollBarArgs& args);
  ~TScrollBar() override;

  int Min() const { return FMin; }
  int Max() const { return FMax; }
  int Position() const { return FPosition; }
  int PageSize() const { return FPageSize; }
  void SetMin(int min);
  void SetMax(int max);
  void SetPageSize(int pageSize);
  // Clamped to the range; raises OnChange when the position changes.
  void SetPosition(int position);

  std::function<void()> OnChange;

 protected:
  void AdjustCreateParams(TCreateControlParams& params) override;
  void HandleCreated() override;
  bool HandleParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  int MaxPosition() const;
  void UpdateScrollInfo();

  TScrollBarKind FKind;
  int FMin, FMax, FPosition, FPageSize, FSmallChange, FLargeChange;
};
