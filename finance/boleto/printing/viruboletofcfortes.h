// The printing flavour with the built-in slip layouts on the band-report engine: preview,
// printer, PDF (to a file or a stream), HTML and JPEG.
#pragma once

#include "finance/boleto/viruboletofc.h"

#include <QDate>

class TVIRuBoletoFCFortes : public TVIRuBoletoFCClass {
public:
    using TVIRuBoletoFCClass::Imprimir;
    void Imprimir() override;
    void Imprimir(QIODevice* stream) override;

    // Pages of the last run, for callers that check what was printed.
    int PaginasImpressas() const { return m_paginas; }
    // The date printed for a title without processing date; today unless a caller fixes it.
    void setHoje(const QDate& hoje) { m_hoje = hoje; }

private:
    void executar(QIODevice* stream);
    int m_paginas = 0;
    QDate m_hoje;
};
