// A small users-like dataset the dataset and widget tests share.
#pragma once

#include "data/dataset/dataset.h"

// A small users-like table: code, nickname (required), discount, birth date.
inline void defineUsers(Dataset& ds)
{
    ds.addField(QStringLiteral("USU_CODIGO"), FieldType::Integer).setProviderFlags(pfInKey | pfInUpdate | pfInWhere);
    Field& nick = ds.addField(QStringLiteral("USU_APELIDO"), FieldType::String, 20);
    nick.setRequired(true);
    nick.setDisplayLabel(QStringLiteral("Apelido"));
    ds.addField(QStringLiteral("USU_PERCDESC"), FieldType::Numeric, 18, 2).setDisplayFormat(QStringLiteral("###,##0.00"));
    ds.addField(QStringLiteral("USU_DATA"), FieldType::Date).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
}

inline void addUser(Dataset& ds, int code, const char* nick, const char* perc)
{
    ds.append();
    ds.fieldByName(QStringLiteral("USU_CODIGO")).setValue(code);
    ds.fieldByName(QStringLiteral("USU_APELIDO")).setValue(QString::fromUtf8(nick));
    ds.fieldByName(QStringLiteral("USU_PERCDESC")).setAsProgramText(QString::fromLatin1(perc));
    ds.post();
}
