// One request on a thread of its own, so that the caller can stop waiting for it.
#pragma once

#include <future>
#include <mutex>
#include <thread>

#include "framework/http/http_class.h"
#include "platform/clock.h"

namespace zelt {

class TDFeSendThread {
 public:
  struct Request {
    std::string ConteudoXML, URL, SoapAction, MimeType;
  };

  struct Outcome {
    std::string Response;
    std::string ExceptMessage;
  };

  // Starts at once. `send_lock` must outlive this object, and `http` must not depend on the facade.
  TDFeSendThread(std::mutex& send_lock, std::unique_ptr<TDFeSSLHttpClass> http, Request request);
  ~TDFeSendThread();  // aborts and joins

  bool Done(platform::Milliseconds patience = {}) const;
  Outcome TakeOutcome() { return outcome_.get(); }  // once, when done
  // Stops the request, or keeps it from being posted when it still waits for the lock.
  void Abort() { http_->Cancel(); }

 private:
  Outcome Execute(std::mutex& send_lock);

  const std::unique_ptr<TDFeSSLHttpClass> http_;
  const Request request_;
  std::future<Outcome> outcome_;
  std::thread thread_;
};

}  // namespace zelt
