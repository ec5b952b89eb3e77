// The speech of Windows: SAPI's default voice (ISpVoice), the one chosen in
// the system's speech settings. COM is started on the speech queue's
// thread, the only one that uses the voice, and Speak returns at once
// (SPF_ASYNC): the voice queues the text itself.

#include <windows.h>
// After windows.h, which it needs.
#include <sapi.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/speech_service.h"
#include "platform/system.h"
#include "platform/windows/wide_text.h"

namespace vizer {
namespace {

std::string code_of(HRESULT result) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result));
  return text;
}

class SapiVoice final : public SpeechService {
 public:
  ~SapiVoice() override {
    if (voice_ != nullptr) voice_->Release();
    if (com_started_) CoUninitialize();
  }

  std::optional<std::string> open() override {
    const HRESULT started = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(started)) return "COM did not start (" + code_of(started) + ")";
    com_started_ = true;
    const HRESULT made = CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                          reinterpret_cast<void**>(&voice_));
    if (FAILED(made)) {
      voice_ = nullptr;
      return "Windows has no voice to speak with (SAPI: " + code_of(made) + ")";
    }
    return std::nullopt;
  }

  std::optional<std::string> say(std::string_view text, bool interrupt) override {
    const std::optional<std::wstring> wide = widened(text);
    if (!wide) return std::nullopt;  // the game's texts are UTF-8: never so
    DWORD flags = SPF_ASYNC | SPF_IS_NOT_XML;
    if (interrupt) flags |= SPF_PURGEBEFORESPEAK;
    const HRESULT spoken = voice_->Speak(wide->c_str(), flags, nullptr);
    if (FAILED(spoken)) return "the voice does not speak (SAPI: " + code_of(spoken) + ")";
    return std::nullopt;
  }

 private:
  ISpVoice* voice_ = nullptr;
  bool com_started_ = false;
};

}  // namespace

std::unique_ptr<SpeechService> system_speech() {
  return std::make_unique<SapiVoice>();
}

// Set by the screen reader that runs (Narrator, NVDA, JAWS).
bool screen_reader_on() {
  BOOL on = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &on, 0) != FALSE && on != FALSE;
}

}  // namespace vizer
