// The threaded send of one copy of the mail component.
#pragma once

#include <deque>
#include <mutex>
#include <thread>

#include "framework/mail/mail.h"

namespace zelt {

// The thread has only a finished SmtpJob. The copy and its handlers stay with the owner's thread, which is not made to
// wait for them: a library has no message loop to count on.
class TZeltMailThread {
 public:
  explicit TZeltMailThread(const TZeltMail& source);
  ~TZeltMailThread() { Join(); }

  void Join();
  // Raises the events so far. True once the send has ended and there are no more.
  bool DispatchEvents();

 private:
  struct Event {
    TMailStatus status;
    std::string error;
  };

  void Execute(const SmtpJob& job);
  void Post(Event event);

  TZeltMail copy_;
  bool ended_ = false;
  std::mutex mutex_;
  std::deque<Event> events_;
  std::thread thread_;
};

}  // namespace zelt
