// The field rules of the receivables data module, one unit per group of datasets, with the
// helpers they share: the code checks against the login's lists or a fixed query, the store
// parameters, the payment forms and the amount due.
#pragma once

#include "core/currency.h"
#include "data/dataset/codecheck.h"
#include "data/dataset/field.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

class Dataset;
class Tdmr;

// Installed by the module: the in-memory sets when it is made, a database dataset when its
// fields first exist. `carregando` is true while the settlement loader fills cdsLiqu.
void instalaRegrasMemoria(Tdmr& dm, const bool* carregando);
void instalaRegrasBanco(Tdmr& dm, const QString& stem, Dataset& ds);

// One group each.
void regrasTitulo(Tdmr& dm, Dataset& cdsRece);
void regrasRece02(Tdmr& dm, Dataset& cdsRece02);
void regrasRene(Tdmr& dm, Dataset& cdsRene);
void regrasNego(Tdmr& dm, Dataset& cdsNego);
void regrasLiquidacao(Tdmr& dm, Dataset& cdsLiqu, const bool* carregando);
void regrasCaixa(Tdmr& dm, Dataset& cdsCaix);
void regrasCaixaDiario(Tdmr& dm, Dataset& cdsCxdi);
void regrasContaCheque(Tdmr& dm, Dataset& cdsCont);
void regrasModeloBoleto(Tdmr& dm, Dataset& cdsMbco);
void regrasConsignacao(Tdmr& dm, Dataset& cdsCsgl);
void regrasRecibo(Tdmr& dm, Dataset& cdsReci);
void regrasRemarcacao(Tdmr& dm, Dataset& cdsRema);
void regrasVenda(Tdmr& dm, Dataset& cdsVend);
void regrasDetalheVenda(Tdmr& dm, Dataset& detalhe);
// VEN_P<plano> of the DAV: null when its net total is not above 0; `totalComAcrescimo` takes the
// instalment times the count when one is computed.
QVariant valorParcela(const Dataset& venda, int plano, std::optional<Currency>* totalComAcrescimo);

namespace regras {

// The code check as the field's rule, on the module's connection and the login's lists.
void confere(Tdmr& dm, Dataset& ds, const char* campo, CodeCheck check);
// The code check as a rule, to run inside another.
Field::Validate validador(Tdmr& dm, CodeCheck check);
// Adds a rule to run after those the field already has.
void depois(Dataset& ds, const char* campo, Field::Validate regra);
CodeCheck lista(const char* lista, const char* chave, const char* mensagem,
                QList<QPair<QString, QString>> copias = {});
CodeCheck consulta(const char* sql, const char* mensagem, QList<QPair<QString, QString>> copias = {});

// A store parameter's column ("CPL_VALOR", "CPL_PERFIL"); invalid when the store lacks the row.
QVariant parametroLoja(int loja, int parametro, const char* coluna);
int lojaLogada();
// Null, or the empty text a present row's null column reads as.
bool vazio(const QVariant& v);
// A column of a payment form of the login's list; invalid when the form is not there.
QVariant campoForma(const QVariant& forma, const char* coluna);
bool formaExiste(const QVariant& forma);

// The value of a field of the record, or `novo` when it is the field being assigned.
Currency valor(const Field& atribuido, const QVariant& novo, const char* nome);
// REC_VALORPAGO := value + interest + fine - discount, with the value being assigned in its place.
void recalculaPago(Field& atribuido, const QVariant& novo);

}  // namespace regras
