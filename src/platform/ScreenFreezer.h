// Stops and restarts the redrawing of the desktop so that the user samples a still
// picture. Each state change reaches the system once: freezing twice sends nothing new.
#pragma once

class TScreenFreezer {
 public:
  TScreenFreezer() = default;
  // A subclass whose DoUnfreeze must run on release calls Unfreeze in its own
  // destructor: by the time this one runs, the subclass's operations are gone.
  virtual ~TScreenFreezer() = default;
  TScreenFreezer(const TScreenFreezer&) = delete;
  TScreenFreezer& operator=(const TScreenFreezer&) = delete;

  bool Frozen() const { return FFrozen; }

  void Freeze();
  void Unfreeze();
  void Toggle();

 protected:
  virtual void DoFreeze() = 0;
  virtual void DoUnfreeze() = 0;

 private:
  bool FFrozen = false;
};
