// An audio device with no output and no thread: the owner calls Render itself.
#pragma once

#include "platform/gls/EAudioDevice.h"

class EManualAudioDevice : public EAudioDevice {
 public:
  // refuseOpen stands for a machine without an output device.
  explicit EManualAudioDevice(bool refuseOpen = false) : m_refuseOpen(refuseOpen) {}

  ESLError Open(EWaveMixingServer&, DWORD, DWORD, DWORD periodFrames) override {
    if (m_refuseOpen) return "オーディオデバイスを開けませんでした。";
    m_periodFrames = periodFrames;
    return nullptr;
  }
  void Close() override {}
  DWORD GetPeriodFrames() const override { return m_periodFrames; }

 private:
  bool m_refuseOpen;
  DWORD m_periodFrames = 0;
};
