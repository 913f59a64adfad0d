// The functions of the printer makers' libraries, as we call them.
#pragma once

// ASSUMPTION, never tried against the real libraries: Elgin's functions are cdecl and Epson's are stdcall. It matters
// only on 32-bit x86, where a wrong guess corrupts the stack. If a maker's manual says otherwise, change it here.
#if defined(__i386__)
#define ELGIN_CALL __attribute__((cdecl))
#define EPSON_CALL __attribute__((stdcall))
#else
#define ELGIN_CALL
#define EPSON_CALL
#endif

// Success is 0.
namespace zelt::elgin {
using PrtPrinterCreatorW = int ELGIN_CALL(void** printer, const char16_t* model);
using PrtPortOpenW = int ELGIN_CALL(void* printer, const char16_t* port);
using PrtPortClose = int ELGIN_CALL(void* printer);
using PrtDirectIO = int ELGIN_CALL(void* printer, const char* data, int size, char* answer, int capacity,
                                   int* received);
}  // namespace zelt::elgin

// Success is 1.
namespace zelt::epson {
using IniciaPorta = int EPSON_CALL(const char* port);
using ComandoTX = int EPSON_CALL(const char* data, int size);
using Call = int EPSON_CALL();
using ReadText = int EPSON_CALL(char* buffer);
}  // namespace zelt::epson
