// An item's IBS, CBS and selective tax. The numbers are doubles, held unrounded.
#pragma once

#include <string>

#include "common/date_time.h"
#include "document/codes/identification.h"
#include "document/codes/tax_reform.h"

namespace zelt {

struct TgIS {
  TCSTIS CSTIS = TCSTIS::cstisNenhum;
  std::string cClassTribIS;
  double vBCIS = 0;
  double pIS = 0;
  double pISEspec = 0;
  std::string uTrib;
  double qTrib = 0;
  double vIS = 0;
};

// TgIBSUF, TgIBSMun and TgCBS each hold their own copy of this type, so a member added here
// appears in all three.
struct TgDif {
  double pDif = 0;
  double vDif = 0;
};

struct TgDevTrib {
  double vDevTrib = 0;
};

struct TgRed {
  double pRedAliq = 0;
  // The rate that remains after the reduction, stored and not computed: a rate of 10 reduced by 60
  // percent leaves 4.
  double pAliqEfet = 0;
};

struct TgIBSUF {
  double pIBSUF = 0;
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
  double vIBSUF = 0;
};

struct TgIBSMun {
  double pIBSMun = 0;
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
  double vIBSMun = 0;
};

struct TgCBS {
  double pCBS = 0;
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
  double vCBS = 0;
};

// Has its own situation code and class, independent of those in TIBSCBS, so both pairs have to be
// set when this group is used.
struct TgTribRegular {
  TCSTIBSCBS CSTReg = TCSTIBSCBS::cstNenhum;
  std::string cClassTribReg;
  double pAliqEfetRegIBSUF = 0;
  double vTribRegIBSUF = 0;
  double pAliqEfetRegIBSMun = 0;
  double vTribRegIBSMun = 0;
  double pAliqEfetRegCBS = 0;
  double vTribRegCBS = 0;
};

struct TgTribCompraGov {
  double pAliqIBSUF = 0;
  double vTribIBSUF = 0;
  double pAliqIBSMun = 0;
  double vTribIBSMun = 0;
  double pAliqCBS = 0;
  double vTribCBS = 0;
};

struct TgIBSCBS {
  double vBC = 0;
  // Covers the state and municipal parts together: 8.00 in gIBSUF.vIBSUF and 2.00 in
  // gIBSMun.vIBSMun call for 10.00 here.
  double vIBS = 0;
  TgIBSUF gIBSUF;
  TgIBSMun gIBSMun;
  TgCBS gCBS;
  TgTribRegular gTribRegular;
  TgTribCompraGov gTribCompraGov;
};

struct TgMonoPadrao {
  double qBCMono = 0;
  double adRemIBS = 0;
  double adRemCBS = 0;
  double vIBSMono = 0;
  double vCBSMono = 0;
};

struct TgMonoReten {
  double qBCMonoReten = 0;
  double adRemIBSReten = 0;
  double vIBSMonoReten = 0;
  double adRemCBSReten = 0;
  double vCBSMonoReten = 0;
};

struct TgMonoRet {
  double qBCMonoRet = 0;
  double adRemIBSRet = 0;
  double vIBSMonoRet = 0;
  double adRemCBSRet = 0;
  double vCBSMonoRet = 0;
};

// Unlike its three siblings it has percentages instead of rates per unit, and no quantity of its
// own.
struct TgMonoDif {
  double pDifIBS = 0;
  double vIBSMonoDif = 0;
  double pDifCBS = 0;
  double vCBSMonoDif = 0;
};

// Single-phase taxation of fuels.
struct TgIBSCBSMono {
  TgMonoPadrao gMonoPadrao;
  TgMonoReten gMonoReten;
  TgMonoRet gMonoRet;
  TgMonoDif gMonoDif;
  double vTotIBSMonoItem = 0;
  double vTotCBSMonoItem = 0;
};

// CBS comes before IBS here, but after it in TgEstornoCred. Both are doubles, so a braced
// initializer in the wrong order compiles and swaps them.
struct TgTransfCred {
  double vCBS = 0;
  double vIBS = 0;
};

struct TgAjusteCompet {
  DateTime competApur;  // year and month
  double vCBS = 0;
  double vIBS = 0;
};

// The invoice totals use this type as well, in TIBSCBSTot, so a change here reaches both.
struct TgEstornoCred {
  double vIBSEstCred = 0;
  double vCBSEstCred = 0;
};

struct TgIBSCBSCredPres {
  double pCredPres = 0;
  double vCredPres = 0;
  double vCredPresCondSus = 0;
};

// One base serves both credits, while the percentage and the values are kept separately for IBS
// and CBS.
struct TgCredPresOper {
  double vBCCredPres = 0;
  TcCredPres cCredPres = TcCredPres::cpNenhum;
  TgIBSCBSCredPres gIBSCredPres;
  TgIBSCBSCredPres gCBSCredPres;
};

struct TCredPresIBSZFM {
  DateTime competApur;  // year and month
  TTpCredPresIBSZFM tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpNenhum;
  double vCredPresIBSZFM = 0;
};

// Holds the ordinary, single-phase and credit transfer groups side by side. The struct does not
// record which one applies, so the writer must judge that from the code or the contents.
struct TIBSCBS {
  TCSTIBSCBS CST = TCSTIBSCBS::cstNenhum;
  std::string cClassTrib;
  TIndicadorEx indDoacao = TIndicadorEx::tieNenhum;
  TgIBSCBS gIBSCBS;
  TgIBSCBSMono gIBSCBSMono;
  TgTransfCred gTransfCred;
  TgAjusteCompet gAjusteCompet;
  TgEstornoCred gEstornoCred;
  TgCredPresOper gCredPresOper;
  TCredPresIBSZFM gCredPresIBSZFM;
};

}  // namespace zelt
