#include "framework/mail/mail_thread.h"

#include <condition_variable>

namespace zelt {
namespace {

// Threaded sends go one at a time across the program. A stop also ends the wait for the turn, so that freeing one
// component never waits for the send of another.
class SendTurn {
 public:
  explicit SendTurn(platform::Cancellation& cancellation) {
    bool stopped = false;
    const platform::Cancellation::Listener listener(cancellation, [&] {
      {
        const std::lock_guard lock(mutex_);  // never held for long
        stopped = true;
      }
      changed_.notify_all();
    });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped || !taken_; });
    held_ = !stopped;
    if (held_) taken_ = true;  // a stopped one leaves it to whoever has it
  }

  SendTurn(const SendTurn&) = delete;
  SendTurn& operator=(const SendTurn&) = delete;

  ~SendTurn() {
    if (!held_) return;
    {
      const std::lock_guard lock(mutex_);
      taken_ = false;
    }
    changed_.notify_all();
  }

 private:
  static inline std::mutex mutex_;  // guards taken_
  static inline std::condition_variable changed_;
  static inline bool taken_ = false;
  bool held_;
};

}  // namespace

TZeltMailThread::TZeltMailThread(const TZeltMail& source, TZeltMail& owner) : copy_(source) {
  copy_.UseThread = false;
  copy_.owner_ = &owner;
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
  // Stopped before its turn came, the send fails at once and connects nowhere.
  const SendTurn turn(cancellation_);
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
    } catch (...) {
      // Nothing of a threaded send reaches the caller, not even what its own handler throws: this may run in the
      // owner's destructor.
    }
  }
}

}  // namespace zelt
