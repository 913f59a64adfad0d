// What the serial and TCP ports share: a channel that stays open, a bandwidth limit, and reads that fail when the time
// runs out.
#pragma once

#include "printing/device/back_end.h"

namespace zelt {

class StreamPort : public TZeltDeviceClass {
 public:
  StreamPort(TZeltDevice& owner, const char* class_name);

  int MaxSendBandwidth() const override { return bandwidth_; }
  void SetMaxSendBandwidth(int bytes_per_second) override { bandwidth_ = bytes_per_second; }

  void Desconectar(bool ignorar_erros) override;
  int BytesParaLer() override { return channel_ ? input_.Waiting() : 0; }
  Bytes LeString(int timeout, int num_bytes, BytesView terminador) override;
  void Limpar() override;

 protected:
  // How many of the bytes were taken, within the bandwidth limit.
  std::size_t Write(BytesView bytes);
  virtual void Notify(SerialEvent, const std::string& /*value*/) const {}
  [[noreturn]] void FailToSend() const;

  // Runs an operation on the open channel, and words its failure.
  template <class Operation>
  auto WithChannel(Operation operation) {
    if (!channel_) owner_.DoException("Porta " + owner_.Porta() + " não está aberta");
    try {
      return operation(*channel_);
    } catch (const platform::Failure& failure) {
      Fail(failure);
    }
  }
  [[noreturn]] void Fail(const platform::Failure& failure) const;

  std::unique_ptr<platform::Channel> channel_;

 private:
  Bytes Receive(int timeout);

  ReadBuffer input_;
  int bandwidth_ = 0;
};

}  // namespace zelt
