// The colour list box as the file readers, writers and list commands see it: each entry's
// text is the colour as a signed decimal, its object the same value.
#pragma once

#include "files/ColorEntries.h"
#include "toolkit/ListBox.h"

class TListBoxEntries : public TColorEntries {
 public:
  explicit TListBoxEntries(TListBox& list) : FList(list) {}

  int Count() const override { return FList.Count(); }
  TColor Color(int index) const override;
  void Clear() override { FList.Clear(); }
  void Append(TColor color) override;
  void Insert(int index, TColor color) override;
  void Delete(int index) override { FList.Delete(index); }
  void SetColor(int index, TColor color) override;
  void Move(int fromIndex, int toIndex) override { FList.Move(fromIndex, toIndex); }

 private:
  TListBox& FList;
};

// Holds the list box's drawing and scroll-bar updates while many entries come and go (a
// file of thousands of colours), and redraws it once at the end.
class TListBoxUpdate {
 public:
  explicit TListBoxUpdate(TListBox& list);
  ~TListBoxUpdate();
  TListBoxUpdate(const TListBoxUpdate&) = delete;
  TListBoxUpdate& operator=(const TListBoxUpdate&) = delete;

 private:
  TListBox& FList;
};
