// Stands in for both makers' libraries. It records its calls, and the test chooses their results.
#include <map>
#include <string>

#include "printing/dialects/maker_libraries.h"

#ifdef _WIN32
#define EXPORT extern "C" __declspec(dllexport)
#else
#define EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

std::string calls;
std::map<std::string, int> results;

int Called(const std::string& name, const std::string& arguments, int usual_result) {
  calls += name + "(" + arguments + ")";
  return results.contains(name) ? results[name] : usual_result;
}

std::string Narrow(std::u16string_view text) { return {text.begin(), text.end()}; }

int Filled(char* buffer, std::string_view text) {
  text.copy(buffer, text.size());
  return 1;
}

}  // namespace

EXPORT void FakeSetResult(const char* name, int result) { results[name] = result; }
EXPORT void FakeReset() { results.clear(), calls.clear(); }
EXPORT const char* FakeCalls() { return calls.c_str(); }

EXPORT int ELGIN_CALL PrtPrinterCreatorW(void** printer, const char16_t* model) {
  *printer = &calls;
  return Called("Create", Narrow(model), 0);
}

EXPORT int ELGIN_CALL PrtPortOpenW(void* printer, const char16_t* port) {
  return Called("Open", Narrow(port), printer == &calls ? 0 : -1);
}

EXPORT int ELGIN_CALL PrtPortClose(void*) { return Called("Close", "", 0); }

EXPORT int ELGIN_CALL PrtDirectIO(void*, const char* data, int size, char* answer, int capacity, int* received) {
  if (capacity == 0) return Called("Write", std::string(data, size), 0);
  Filled(answer, "ok");
  *received = Called("Read", std::to_string(capacity), 2);
  return 0;
}

EXPORT int EPSON_CALL IniciaPorta(const char* port) { return Called("IniciaPorta", port, 1); }
EXPORT int EPSON_CALL FechaPorta() { return Called("FechaPorta", "", 1); }
EXPORT int EPSON_CALL ComandoTX(const char* data, int size) { return Called("ComandoTX", std::string(data, size), 1); }
EXPORT int EPSON_CALL Le_Status() { return Called("Le_Status", "", 24); }
EXPORT int EPSON_CALL Le_Status_Gaveta() { return Called("Le_Status_Gaveta", "", 2); }
EXPORT int EPSON_CALL Le_Status_Slip(char* flags) { return Filled(flags, "1110"); }
EXPORT int EPSON_CALL LeModelo(char* model) { return Filled(model, "TM-H6000"); }
EXPORT int EPSON_CALL LeNumeroSerie(char* serial) { return Filled(serial, "X42"); }
EXPORT int EPSON_CALL LeMICR(char*) { return 0; }
