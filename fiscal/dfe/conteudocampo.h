// The field rules both XML writers share: the text a value becomes for its field type and
// the size and occurrence check that turns into an alert.
#pragma once

#include "fiscal/dfe/fscconversao.h"

#include <QString>
#include <QVariant>

struct OpcoesConteudo {
    QChar DecimalChar = u'.';
    bool SuprimirDecimais = false;
};

struct ConteudoCampo {
    QString texto;       // what is written between the tags
    bool vazio = false;  // an optional empty field is not written
    int min = 0;         // the limits after the decimal separator was counted
    int max = 0;
    QString alertaImediato;  // "Conteúdo inválido" of a tcEsp that is not all digits
};

// `tipo` tcDatBol (and any type without a written form) gives an empty text.
ConteudoCampo ConteudoDoCampo(TfscTipoCampo tipo, const QVariant& valor, int min, int max,
                              int ocorrencias, const OpcoesConteudo& opcoes);

// The size and occurrence message of a field, empty when it passes. `minimoParaMenor` is the
// shortest content that can be reported as below the minimum.
QString AlertaDoCampo(const ConteudoCampo& conteudo, int ocorrencias, const QVariant& valor,
                      int minimoParaMenor);

// A number with exactly `casas` decimal places, halves away from zero, from a Currency,
// an integer, a double (its shortest exact decimal form) or a decimal text; nullopt when the
// value is not a number.
std::optional<QString> DecimalComCasas(const QVariant& valor, int casas);

// The decimal places of tcDe1 ... tcDe10; -1 for the other types.
int CasasDecimais(TfscTipoCampo tipo);
// A decimal number in which "." and "," both count as separator (all but the last one are
// thousands separators); 0 when it is not a number.
double DecimalSeparadorLivre(QString texto);

// Replaces the placeholders of an alert template.
QString MontaAlerta(const QString& formato, const QString& tagNivel, const QString& tag,
                    const QString& id, const QString& alerta, const QString& descricao);
