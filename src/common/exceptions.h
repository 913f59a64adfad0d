// The library's exceptions. A failure without a class of its own is a plain std::runtime_error.
#pragma once

#include <stdexcept>

namespace zelt {

struct EConvertError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct EListError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct EFileError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct EZeltException : std::runtime_error {
  using runtime_error::runtime_error;
};

struct EZeltDFeException : EZeltException {
  using EZeltException::EZeltException;
};

struct EZeltDFeExceptionNoPrivateKey : EZeltDFeException {
  using EZeltDFeException::EZeltDFeException;
};

struct EZeltDFeExceptionTimeOut : EZeltDFeException {
  using EZeltDFeException::EZeltDFeException;
};

struct EZeltNFeException : EZeltDFeException {
  using EZeltDFeException::EZeltDFeException;
};

}  // namespace zelt
