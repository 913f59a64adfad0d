/*
 * Posts one request on its own thread and hands the result back through a future. The thread
 * starts last in the constructor, once the future and the members that Execute reads are in place,
 * and an exception from the post becomes ExceptMessage.
 */
#include "framework/crypto/send_thread.h"

#include "common/exceptions.h"

namespace zelt {

TDFeSendThread::TDFeSendThread(std::mutex& send_lock, std::unique_ptr<TDFeSSLHttpClass> http, Request request)
    : http_(std::move(http)), request_(std::move(request)) {
  if (!http_ || request_.ConteudoXML.empty() || request_.URL.empty()) {
    throw EZeltDFeException("TDFeSendThread, parâmetros inválidos");
  }
  std::packaged_task<Outcome()> task([this, &send_lock] { return Execute(send_lock); });
  outcome_ = task.get_future();
  thread_ = std::thread(std::move(task));
}

TDFeSendThread::~TDFeSendThread() {
  Abort();
  thread_.join();
}

// A taken outcome leaves the future invalid, which counts as done; the default patience only
// polls.
bool TDFeSendThread::Done(platform::Milliseconds patience) const {
  return !outcome_.valid() || outcome_.wait_for(patience) == std::future_status::ready;
}

TDFeSendThread::Outcome TDFeSendThread::Execute(std::mutex& send_lock) {
  try {
    const std::lock_guard guard(send_lock);
    return {.Response = http_->Enviar(request_.ConteudoXML, request_.URL, request_.SoapAction, request_.MimeType)};
  } catch (const std::exception& error) {
    return {.ExceptMessage = error.what()};
  }
}

}  // namespace zelt
