// The threaded send of one copy of the mail component.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "framework/mail/mail.h"
#include "platform/cancellation.h"

namespace zelt {

// The thread has only a finished SmtpJob. What it reports waits in a queue for the owner's thread, which raises it on
// the copy when it asks to: a library has no message loop of the host's to count on.
class TZeltMailThread {
 public:
  // Builds the copy's message here, raising its first events. The owner holds the thread, and outlives it.
  TZeltMailThread(const TZeltMail& source, TZeltMail& owner);
  ~TZeltMailThread();  // aborts and joins

  // On the owner's thread, which alone touches the copy: the copy then refuses to send, also when its handlers ask.
  void Abort() {
    copy_.freeing_ = true;
    cancellation_.Cancel();
  }
  void Join();
  // Raises what was reported so far. True once the send has ended and all of it has been raised.
  bool DispatchEvents();

 private:
  using Event = std::function<void(TZeltMail& copy)>;

  void Execute(const SmtpJob& job);
  void Report(Event event, bool last = false);
  void ReportFailure(const char* error);

  TZeltMail copy_;
  platform::Cancellation cancellation_;
  std::mutex mutex_;  // guards the two below
  std::deque<Event> events_;
  bool ended_ = false;  // the last event is queued
  std::thread thread_;
};

}  // namespace zelt
