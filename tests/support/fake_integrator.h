// A stand-in for the fiscal integrator program. It is also the clock, and does its work while its client sleeps.
#pragma once

#include <functional>

#include "common/files.h"
#include "common/xml_text.h"
#include "framework/integrator/integrator.h"
#include "platform/file_system.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace zelt::test {

class FakeIntegrator : public FakeClock {
 public:
  struct Command {
    std::string file;  // without its folder
    Bytes text;
  };

  explicit FakeIntegrator(TZeltIntegrador& client) {
    client.SetPastaInput(input.Path());
    client.SetPastaOutput(output.Path());
  }

  static std::string Answer(std::string_view command, const std::string& body, const std::string& code = "AP") {
    return "<Integrador>" + ExtrairTagXml(command, "Identificador", {.include_tags = true}) +
           "<IntegradorResposta><Codigo>" + code + "</Codigo><Valor>Concluído</Valor></IntegradorResposta>" + body +
           "</Integrador>";
  }

  // From now on each command is taken, and answered with that body.
  void AnswerWith(const std::string& body, const std::string& code = "AP") {
    serve = [body, code](const Bytes& command) { return Answer(command, body, code); };
  }

  void Sleep(platform::Milliseconds duration) override {
    FakeClock::Sleep(duration);
    if (meanwhile) meanwhile();
    if (!serve) return;
    for (const std::string& path : ListarArquivos(input / "*.xml")) {
      taken.push_back({ExtractFileName(path), ReadFileBytes(path)});
      platform::RemoveFile(path);
      if (const Bytes answer = serve(taken.back().text); !answer.empty()) output.Write("resposta.xml", answer);
    }
  }

  TempFolder input, output;
  std::function<Bytes(const Bytes& command)> serve;  // without it, no command is taken; an empty answer is not written
  std::function<void()> meanwhile;
  std::vector<Command> taken;
};

}  // namespace zelt::test
