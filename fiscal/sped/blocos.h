// The block writers of the SPED ICMS/IPI file that run on the declared record tables.
#pragma once

#include "fiscal/sped/spedbloco.h"

// The record tables of each block, built once.
const BlockLayout& layoutBloco0();
const BlockLayout& layoutBlocoC();
const BlockLayout& layoutBlocoH();
// The consumer-note, CF-e SAT, fiscal-printer and utility-bill records of block C, declared in their own files into
// block C's layout.
void declareBlocoCSat(BlockLayout& b);
void declareBlocoCEcf(BlockLayout& b);
void declareBlocoCConsumidor(BlockLayout& b);
void declareBlocoCEnergia(BlockLayout& b);
const BlockLayout& layoutBlocoE();
const BlockLayout& layoutBloco1();
const BlockLayout& layoutBlocoD();
const BlockLayout& layoutBlocoK();
const BlockLayout& layoutBlocoB();
const BlockLayout& layoutBlocoG();

// Block 0: record 0000, the opening 0001 with the registers the other blocks refer to, 0990.
class TBloco_0 : public SpedBlock {
public:
    TBloco_0() : SpedBlock(layoutBloco0()) {}
    Record& Registro0000() { return *header(); }
    Record& Registro0001() { return opening(); }
    void WriteRegistro0001() { WriteOpening(); }  // 0000 first, once per file
    void WriteRegistro0990() { WriteClosing(); }
};

// Block C: goods documents C100 to C197; may be written in batches before it is closed.
class TBloco_C : public SpedBlock {
public:
    TBloco_C() : SpedBlock(layoutBlocoC()) {}
    Record& RegistroC001() { return opening(); }
    void WriteRegistroC001() { WriteOpening(); }
    void WriteRegistroC990() { WriteClosing(); }
};

// Block H: the inventory.
class TBloco_H : public SpedBlock {
public:
    TBloco_H() : SpedBlock(layoutBlocoH()) {}
    Record& RegistroH001() { return opening(); }
    void WriteRegistroH001() { WriteOpening(); }
    void WriteRegistroH990() { WriteClosing(); }
};

// Block E: the assessments of ICMS, ICMS-ST, DIFAL/FCP and IPI.
class TBloco_E : public SpedBlock {
public:
    TBloco_E() : SpedBlock(layoutBlocoE()) {}
    Record& RegistroE001() { return opening(); }
    void WriteRegistroE001() { WriteOpening(); }
    void WriteRegistroE990() { WriteClosing(); }
};

// Block 1: other information (exports, credits, fuel, ECF, operations per card, DIFAL...).
class TBloco_1 : public SpedBlock {
public:
    TBloco_1() : SpedBlock(layoutBloco1()) {}
    Record& Registro1001() { return opening(); }
    void WriteRegistro1001() { WriteOpening(); }
    void WriteRegistro1990() { WriteClosing(); }
};

// Block D: transport and communication services.
class TBloco_D : public SpedBlock {
public:
    TBloco_D() : SpedBlock(layoutBlocoD()) {}
    Record& RegistroD001() { return opening(); }
    void WriteRegistroD001() { WriteOpening(); }
    void WriteRegistroD990() { WriteClosing(); }
};

// Block K: production and stock control.
class TBloco_K : public SpedBlock {
public:
    TBloco_K() : SpedBlock(layoutBlocoK()) {}
    Record& RegistroK001() { return opening(); }
    void WriteRegistroK001() { WriteOpening(); }
    void WriteRegistroK990() { WriteClosing(); }
};

// Block B: ISS of the Federal District, from 2019.
class TBloco_B : public SpedBlock {
public:
    TBloco_B() : SpedBlock(layoutBlocoB()) {}
    Record& RegistroB001() { return opening(); }
    void WriteRegistroB001() { WriteOpening(); }
    void WriteRegistroB990() { WriteClosing(); }
};

// Block G: the ICMS credit on fixed assets (CIAP), from 2011.
class TBloco_G : public SpedBlock {
public:
    TBloco_G() : SpedBlock(layoutBlocoG()) {}
    Record& RegistroG001() { return opening(); }
    void WriteRegistroG001() { WriteOpening(); }
    void WriteRegistroG990() { WriteClosing(); }
};
