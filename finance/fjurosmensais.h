// The yearly rates of the receivables (interest, fine, the store's and the bank's early-payment
// discounts), one year at a time, on the declared register "Juro".
#pragma once

#include "app/fmodelo.h"

class RegistrosDeclarados;

class TfJurosMensais : public TfModelo {
    Q_OBJECT
public:
    // `registros` holds the "Juro" register (the basic module).
    TfJurosMensais(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);

    void btnAdicionarClick() override;
    void btnAlterarClick() override;
    void btnGravarClick() override;
    // F12's search: reopens on the typed year; a text that is not a whole year gets a message.
    void localizaAno(const QString& texto);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_inclusao = false;
};

// The login's rates follow a saved row of the working year, and the local Juros.cds is written
// again from the database; other years change nothing of the session.
void atualizaJurosDoAno(SqlConnection& con, int ano, Currency juros, Currency multa, Currency descontoLoja,
                        Currency descontoBanco);
