// Lets one thread stop the blocking work of another.
#pragma once

#include <functional>
#include <mutex>

namespace zelt::platform {

class Cancellation {
 public:
  // While it lives, a stop request runs `wake`, which must neither block nor throw; at once if one was already made.
  class [[nodiscard]] Listener {
   public:
    Listener(Cancellation& source, std::function<void()> wake);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

   private:
    Cancellation& source_;
  };

  void Interrupt() { Stop(false); }  // holds until Rearm
  void Cancel() { Stop(true); }      // holds for good
  void Rearm();
  bool Requested() const;

 private:
  void Stop(bool for_good);

  mutable std::mutex mutex_;
  std::function<void()> wake_;
  bool requested_ = false;
  bool for_good_ = false;
};

}  // namespace zelt::platform
