// The test authority as a program, for the demo and for hosts that load the library.
#include <fmt/core.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "common/encoding.h"
#include "common/files.h"
#include "platform/file_system.h"
#include "support/authority/authority.h"
#include "support/authority/schemas.h"
#include "support/certificates.h"

namespace zelt::test {
namespace {

constexpr char kUsage[] = R"(usage: durvo_test_authority FOLDER [--no-history] [--ignore-input] [--wine]

Writes into FOLDER: client.pfx, its password.txt and serial.txt, csc.txt, root.pem (for SSL_CERT_FILE), the address
table enderecos.ini, Schemas/ and, last, the file "ready". Then it prints "ready" and its address, and serves until its
standard input closes (unless --ignore-input), it is interrupted, or it is told to quit. With --wine, its keys are
ones that Wine can sign with, for a host that runs there.

A command is a line of standard input, or the file FOLDER/command, which is deleted once obeyed. Each is acknowledged
with "ok" and itself. Those of the first two lines befall the next request.
  reject CODE TEXT | reject-item CODE TEXT
  stall | drop | drop-after | garbage
  in-process POLLS | defer | quit
)";

// Stored from a signal handler as well as from Obey, hence atomic. Nothing wakes the loop in
// Serve: it tests this between rounds, so lines already taken are still obeyed after a "quit"
// among them.
std::atomic<bool> quitting = false;

// The flush matters when standard output is a pipe: the line would otherwise sit in the buffer
// while the host waits for it.
void Say(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

// Splits a line into verb, number and the rest, so "reject 204 Two words" gives 204 and "Two
// words". For "stall" the later reads fail, which leaves 0 and an empty text; the verbs without
// arguments ignore both.
void Obey(Authority& authority, const std::string& line) {
  std::istringstream words(line);
  std::string verb, text;
  int number = 0;
  std::getline(words >> verb >> number >> std::ws, text);
  // Built anew for each line because two of the entries carry that line's number and text.
  const std::map<std::string, Mishap> mishaps = {{"reject", Mishap::Reject(number, text)},
                                                 {"reject-item", Mishap::RejectItem(number, text)},
                                                 {"stall", Mishap::Stall()},
                                                 {"drop", Mishap::Drop()},
                                                 {"drop-after", Mishap::DropAfterProcessing()},
                                                 {"garbage", Mishap::Garbage()}};
  if (mishaps.contains(verb)) {
    authority.Next(mishaps.at(verb));
  } else if (verb == "in-process") {
    authority.StayInProcess(number);
  } else if (verb == "defer") {
    authority.DeferBatches();
  } else if (verb == "quit") {
    // Falls through to the acknowledgement, so the host still reads "ok quit" before the program
    // ends.
    quitting = true;
  } else {
    return Say("unknown command: " + line);
  }
  Say("ok " + line);
}

// Reads on a thread that cannot be joined, and so shares nothing with the rest but this.
struct Input {
  // getline blocks until input arrives and cannot be called off, so the thread is detached. Its
  // own copy of the pointer keeps the mutex and the lines alive if Serve returns first.
  static std::shared_ptr<Input> Start() {
    const auto input = std::make_shared<Input>();
    std::thread([input] {
      for (bool open = true; open;) {
        std::string line;
        open = static_cast<bool>(std::getline(std::cin, line));
        const std::lock_guard lock(input->mutex);
        // The end of input is queued as an ordinary "quit", behind the lines read before it. A
        // last line without a line break is still delivered, since only the following read fails.
        input->lines.push_back(open ? Trim(line) : "quit");
      }
    }).detach();
    return input;
  }

  Strings Take() {
    const std::lock_guard lock(mutex);
    // Empties the list under the lock and returns, so the reader is never held up while Obey
    // works.
    return std::exchange(lines, {});
  }

  std::mutex mutex;
  Strings lines;
};

void Serve(const std::string& folder, bool keep_history, bool read_input) {
  Authority authority({.keep_history = keep_history});
  WriteSchemaFolder(folder + "Schemas");
  GravarArquivoTexto(folder + "client.pfx", ClientCertificate().Pfx());
  GravarArquivoTexto(folder + "password.txt", kPfxPassword);
  GravarArquivoTexto(folder + "serial.txt", ClientCertificate().serial);
  GravarArquivoTexto(folder + "csc.txt", kTestCsc);
  GravarArquivoTexto(folder + "root.pem", RootCertificate().certificate_pem);
  GravarArquivoTexto(folder + "enderecos.ini", JoinLines(authority.AddressTable()));
  GravarArquivoTexto(folder + "ready", authority.Url());
  Say("ready " + authority.Url());

  // Without a reader the same loop runs on an Input that stays empty, and only the command file
  // and signals have an effect.
  const std::shared_ptr<Input> input = read_input ? Input::Start() : std::make_shared<Input>();
  const std::string command_file = folder + "command";
  while (!quitting) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (const std::string& line : input->Take()) Obey(authority, line);
    const Strings commands = FileExists(command_file) ? SplitLines(ReadFileText(command_file)) : Strings();
    for (const std::string& line : commands) Obey(authority, line);
    // Removed only after all its lines were obeyed, so its disappearance tells the host that they
    // took effect. A file that yields no lines stays and is read again in the next round.
    if (!commands.empty()) platform::RemoveFile(command_file);
  }
  platform::RemoveFile(folder + "ready");
}

}  // namespace
}  // namespace zelt::test

int main(int count, char** values) {
  zelt::Strings arguments(values + 1, values + count);
  // std::erase returns how many it removed, so an option may stand anywhere or be repeated, and
  // what remains should be the folder alone.
  const bool keep_history = std::erase(arguments, "--no-history") == 0;
  const bool read_input = std::erase(arguments, "--ignore-input") == 0;
  // Has to precede Serve, which makes the first keys; a key once made is kept for the whole
  // process.
  if (std::erase(arguments, "--wine") > 0) zelt::test::DrawKeysForWine();
  // A mistyped option is not erased above and so ends here, either as a second argument or by its
  // leading dash.
  if (arguments.size() != 1 || arguments[0].starts_with('-')) {
    std::fputs(zelt::test::kUsage, stderr);
    return 2;
  }
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { zelt::test::quitting = true; });
  try {
    // The added separator lets Serve append bare names to the folder.
    zelt::test::Serve(zelt::CaminhoComBarra(zelt::DecodificarUTF8(arguments[0])), keep_history, read_input);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "durvo_test_authority: {}\n", error.what());
    return 1;
  }
}
