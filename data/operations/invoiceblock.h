// Pieces of the execute blocks that write an unsent invoice, shared by the invoice families.
#pragma once

#include <QString>

// Draws the issuing store's printed number (:loj_codigo into :numero_nf, through the one
// procedure that knows the per-store generators) and the invoice's internal number :ntf_numero.
inline QString numerarNota()
{
    return QStringLiteral("    execute procedure g_numero_nf_loja(:loj_codigo) returning_values :numero_nf;\n"
                          "    ntf_numero = gen_id(gen_numerontf, 1);\n");
}

// Inserts an unsent invoice header numbered :ntf_numero / :numero_nf by :p_usuario: situation 1,
// dated now, every value zero, carrier 1, species "2", series "1". `columns` and `values` add what
// the operation takes from its source; `source` is the rest of the select (from, where).
inline QString cabecalhoNota(const QString& columns, const QString& values, const QString& source)
{
    return QStringLiteral(
               "    insert into notasfiscais (ntf_numero, ntf_notafiscal, sit_codigo, ntf_data, ntf_dataemissaonf,\n"
               "        ntf_databaixa, ntf_dataalteracao, ntf_hora, ntf_vricms, ntf_vricmssubst, ntf_vrfretenf, ntf_vripi,\n"
               "        ntf_vrbasecalc, ntf_vrbasecalcsubst, ntf_total, ntf_quantidade, ntf_volumes, ntf_liquido,\n"
               "        ntf_totaldesc, ntf_percdesc, ntf_vrseguro, ntf_vrii, org_codigo, ntf_emitida, tra_codigo, usu_codigo,\n"
               "        ntf_especie, ntf_serie, %1)\n"
               "    select :ntf_numero, :numero_nf, 1, current_date, current_date,\n"
               "        current_date, current_date, current_time, 0, 0, 0, 0,\n"
               "        0, 0, 0, 0, 0, 0,\n"
               "        0, 0, 0, 0, 0, 'N', 1, :p_usuario,\n"
               "        '2', '1', %2\n"
               "    %3;\n")
        .arg(columns, values, source);
}
