#include "toolkit/PngImage.h"

#include <wincodec.h>

namespace {
// Releases a COM interface on every path.
template <class T>
class TComPtr {
 public:
  ~TComPtr() {
    if (FPointer) FPointer->Release();
  }
  // Hands out the slot for a COM call to fill. It does not release an interface already held, so
  // each pointer may be filled only once, as LoadFromBytes does.
  T** operator&() { return &FPointer; }
  T* operator->() const { return FPointer; }
  T* Get() const { return FPointer; }
  explicit operator bool() const { return FPointer != nullptr; }

 private:
  T* FPointer = nullptr;
};

// The imaging factory needs COM on this thread; a second initialisation is harmless.
struct TComScope {
  TComScope() : Result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~TComScope() {
    // Only a successful CoInitializeEx, S_FALSE included, may be balanced. When the thread already
    // runs in another COM mode the call fails, but COM is usable and decoding goes on.
    if (SUCCEEDED(Result)) CoUninitialize();
  }
  HRESULT Result;
};
}  // namespace

bool TPngImage::LoadFromResource(const wchar_t* name, HMODULE module) {
  if (!module) module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
  HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (!data) {
    *this = TPngImage();
    return false;
  }
  return LoadFromBytes({static_cast<const std::uint8_t*>(data), SizeofResource(module, resource)});
}

bool TPngImage::LoadFromBytes(std::span<const std::uint8_t> bytes) {
  *this = TPngImage();
  // Must be declared before the interface pointers: destructors run in reverse order, so the
  // interfaces are released before COM is closed.
  TComScope com;
  TComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                              reinterpret_cast<void**>(&factory))))
    return false;
  TComPtr<IWICStream> stream;
  // The stream reads the caller's bytes in place, so they must stay valid until the pixels have
  // been copied out below. The const_cast only suits the parameter type.
  if (FAILED(factory->CreateStream(&stream)) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()))))
    return false;
  TComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(
          factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)))
    return false;
  TComPtr<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(0, &frame))) return false;
  TComPtr<IWICFormatConverter> converter;
  // Whatever pixel format the file has, palette or 24-bit for instance, the code after this sees
  // only BGRA with straight alpha.
  if (FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom)))
    return false;
  UINT width = 0, height = 0;
  if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0) return false;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size() * 4),
                                   reinterpret_cast<BYTE*>(pixels.data()))))
    return false;
  // The members are set only once every step has succeeded, so a failure leaves the picture empty
  // as reset at the start.
  FWidth = static_cast<int>(width);
  FHeight = static_cast<int>(height);
  FPixels = std::move(pixels);
  return true;
}

TBitmapHandle TPngImage::CreateBitmap() const {
  if (Empty()) return TBitmapHandle();
  const BITMAPINFO info = TopDownBitmapInfo(FWidth, FHeight);  // top-down, like the rows here
  void* bits = nullptr;
  TBitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) return TBitmapHandle();
  auto* out = static_cast<std::uint32_t*>(bits);
  for (std::size_t i = 0; i < FPixels.size(); ++i) {
    std::uint32_t p = FPixels[i];
    std::uint32_t a = p >> 24;
    auto premultiply = [a](std::uint32_t channel) { return (channel * a + 127) / 255; };
    out[i] = (a << 24) | (premultiply((p >> 16) & 0xFF) << 16) | (premultiply((p >> 8) & 0xFF) << 8) |
             premultiply(p & 0xFF);
  }
  return bitmap;
}

void TPngImage::Draw(HDC dc, int x, int y) const {
  TBitmapHandle bitmap = CreateBitmap();
  if (!bitmap) return;
  TMemoryDC memory(dc);
  // Declared last and so destroyed first: the selection ends before the memory DC and the bitmap
  // are released.
  TSelectObject select(memory.Get(), bitmap.Get());
  // The constant alpha of 255 adds no fading of its own; transparency comes from the pixels alone.
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(dc, x, y, FWidth, FHeight, memory.Get(), 0, 0, FWidth, FHeight, blend);
}
