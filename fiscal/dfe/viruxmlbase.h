// What the tree-based fiscal readers share: their field types, the environment, and the
// routines that read a node's content as a typed value.
#pragma once

#include <QString>
#include <QVariant>

class TVIRuXmlNode;
class TVIRuXmlAttribute;
class TSignature;

enum class TVIRuTipoAmbiente { taProducao, taHomologacao };

// Field type of the tree-based code; its order differs from TfscTipoCampo's.
enum class TVIRuTipoCampo {
    tcStr, tcInt, tcInt64, tcDat, tcDatHor, tcEsp, tcDe2, tcDe3, tcDe4, tcDe5, tcDe6, tcDe7,
    tcDe8, tcDe10, tcHor, tcDatCFe, tcHorCFe, tcDatVcto, tcDatHorCFe, tcBoolStr, tcStrOrig,
    tcNumStr, tcDatUSA
};

// The node's trimmed content converted: QString, int, qint64, double, QDate (tcDat, tcDatCFe,
// tcDatVcto, tcDatUSA), QDateTime (tcDatHor, tcDatHorCFe), QTime or bool. An absent node gives
// the empty value of the type. A date that is not one throws EVIRuException.
QVariant ConteudoDoNo(const TVIRuXmlNode* node, TVIRuTipoCampo tipo);
QString ConteudoDoAtributo(const TVIRuXmlAttribute* atributo);  // trimmed; empty when absent
// The child CNPJ's text, or the child CPF's when that is empty.
QString CNPJCPFDoNo(const TVIRuXmlNode* node);
QString TipoAmbienteParaTexto(TVIRuTipoAmbiente tpAmb);
TVIRuTipoAmbiente TextoParaTipoAmbiente(bool& ok, const QString& texto);
// Reads a signature element into `assinatura`; an absent node leaves it unchanged.
void AssinaturaDoNo(const TVIRuXmlNode* node, TSignature& assinatura);

enum class TOrdemData { AnoMesDia, DiaMesAno, MesDiaAno };
// Reads a date, or a date and time, written in many ways: "2024-01-15T10:20:30-03:00",
// "15/01/2024 10:20", "20240115", "202401" (day 1). The zone and fractions are ignored.
// Throws EVIRuException when the text is not a date.
QDateTime NormalizaDataHora(const QString& texto, TOrdemData ordem);
