#include "framework/mail/mail_thread.h"

namespace zelt {

TZeltMailThread::TZeltMailThread(const TZeltMail& source) : copy_(source) {
  copy_.UseThread = false;
  try {
    thread_ = std::thread([this, job = copy_.Prepare()] { Execute(job); });
  } catch (const std::exception& error) {
    Post({TMailStatus::pmsError, error.what()});
  }
}

void TZeltMailThread::Execute(const SmtpJob& job) {
  static std::mutex one_send_at_a_time;
  const std::lock_guard lock(one_send_at_a_time);
  try {
    DeliverMail(job, [this](TMailStatus status) { Post({status}); });
    Post({TMailStatus::pmsDone});
  } catch (const std::exception& error) {
    Post({TMailStatus::pmsError, error.what()});
  }
}

void TZeltMailThread::Post(Event event) {
  const std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

void TZeltMailThread::Join() {
  if (thread_.joinable()) thread_.join();
}

bool TZeltMailThread::DispatchEvents() {
  for (;;) {
    std::unique_lock lock(mutex_);
    if (events_.empty()) return ended_;
    const Event event = std::move(events_.front());
    events_.pop_front();
    lock.unlock();

    ended_ = IsOneOf(event.status, TMailStatus::pmsDone, TMailStatus::pmsError);
    try {
      if (event.status == TMailStatus::pmsError) {
        copy_.Fail(MailError(event.error), false);
      } else if (event.status == TMailStatus::pmsDone) {
        copy_.Finish();
      } else {
        copy_.MailProcess(event.status);
      }
    } catch (const std::exception&) {
      // Nothing of a threaded send reaches the caller, not even what its own handler throws.
    }
  }
}

}  // namespace zelt
