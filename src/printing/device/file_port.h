// A parallel port or a file. Nothing stays open: each send opens the target, writes and closes it.
#pragma once

#include <thread>

#include "printing/device/back_end.h"

namespace zelt {

class TZeltDeviceLPT : public TZeltDeviceClass {
 public:
  explicit TZeltDeviceLPT(TZeltDevice& owner) : TZeltDeviceClass(owner, "TZeltDeviceLPT") {}
  ~TZeltDeviceLPT() override { AwaitWriter(); }

  void Conectar(const std::string& porta, int timeout) override;
  void Desconectar(bool ignorar_erros) override;
  void EnviaString(BytesView bytes) override;
  void EnviarStringNormal(BytesView bytes);

  bool UsarStream = false;  // keeps other writers out, and reports a failure to open as EFileError
  bool UsarThread = false;  // gives up on a target that blocks

 private:
  struct Target;

  Target CurrentTarget() const;
  void EnviarStringThread(BytesView bytes);
  void AwaitWriter();

  std::thread writer_;  // outlives a send only after a time-out
};

}  // namespace zelt
