/*
 * Keeps the stop request under one mutex and runs the wake while holding it, so once a listener's
 * destructor returns, its wake is neither running nor run later.
 */
#include "platform/cancellation.h"

namespace zelt::platform {

Cancellation::Listener::Listener(Cancellation& source, std::function<void()> wake) : source_(source) {
  const std::lock_guard lock(source_.mutex_);
  source_.wake_ = std::move(wake);
  if (source_.requested_) source_.wake_();
}

Cancellation::Listener::~Listener() {
  const std::lock_guard lock(source_.mutex_);
  source_.wake_ = nullptr;
}

void Cancellation::Stop(bool for_good) {
  const std::lock_guard lock(mutex_);
  requested_ = true;
  for_good_ = for_good_ || for_good;
  if (wake_) wake_();
}

void Cancellation::Rearm() {
  const std::lock_guard lock(mutex_);
  // Still true after Cancel, but false after Interrupt alone.
  requested_ = for_good_;
}

bool Cancellation::Requested() const {
  const std::lock_guard lock(mutex_);
  return requested_;
}

}  // namespace zelt::platform
