#include "framework/mail/mail_thread.h"

namespace zelt {

TZeltMailThread::TZeltMailThread(const TZeltMail& source) : copy_(source) {
  copy_.UseThread = false;
  try {
    thread_ = std::thread([this, job = copy_.Prepare()] { Execute(job); });
  } catch (const std::exception& error) {
    ReportFailure(error.what());
  }
}

TZeltMailThread::~TZeltMailThread() {
  Abort();
  Join();
}

void TZeltMailThread::Join() {
  if (thread_.joinable()) thread_.join();
}

void TZeltMailThread::Execute(const SmtpJob& job) {
  static std::mutex one_send_at_a_time;
  const std::lock_guard lock(one_send_at_a_time);
  try {
    const auto report = [this](TMailStatus status) { Report([status](TZeltMail& copy) { copy.MailProcess(status); }); };
    DeliverMail(job, report, cancellation_);
    Report([](TZeltMail& copy) { copy.Finish(); }, true);
  } catch (const std::exception& error) {
    ReportFailure(error.what());
  }
}

void TZeltMailThread::Report(Event event, bool last) {
  const std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
  ended_ = last;
}

void TZeltMailThread::ReportFailure(const char* error) {
  Report([failure = MailError(error)](TZeltMail& copy) { copy.Fail(failure, false); }, true);
}

bool TZeltMailThread::DispatchEvents() {
  // One at a time, so that a handler that dispatches again raises the next one, and never one twice.
  for (;;) {
    std::unique_lock lock(mutex_);
    if (events_.empty()) return ended_;
    const Event event = std::move(events_.front());
    events_.pop_front();
    lock.unlock();
    try {
      event(copy_);
    } catch (const std::exception&) {
      // Nothing of a threaded send reaches the caller, not even what its own handler throws.
    }
  }
}

}  // namespace zelt
