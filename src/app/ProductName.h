// The product name: application title, main window caption and the single-instance key.
#pragma once

inline constexpr char kProductName[] = "Tintwell";
