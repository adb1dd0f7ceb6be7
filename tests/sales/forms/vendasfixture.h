// A started sales module on a fresh database with the login's lists, and the session the sales
// form's rules read: rights as a USU_PERFIS text, store parameters, a scripted supervisor.
#pragma once

#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "data/operations/operationrunner.h"
#include "sales/dmv.h"
#include "sales/servicovendas.h"
#include "tests/registers/registersfixture.h"
#include "tests/support/recordingdialogs.h"

#include <QHash>
#include <QList>

class VendasFixture : public RegistersFixture {
public:
    VendasFixture()
        : ops([this]() -> Attachment& { return db.attachment(); }), dmv(con, dma, resolver(), ops)
    {
        exec(db.attachment(),
             {u"INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_TIPOCAD, CLI_SITUACAO, CLI_SPC, CLI_LN, CLI_BLOQUEIO) "
              "VALUES (2, 'CLIENTE DOIS', 'P', 'A', 'N', 'N', 'N')"_s,
              u"INSERT INTO FUNCIONARIOS (FUN_CODIGO, FUN_NOME, FUN_APELIDO, LOJ_CODIGO) VALUES (6, 'ANA LIMA', 'ANA', 1)"_s,
              u"UPDATE OR INSERT INTO SITUACAO (SIT_CODIGO, SIT_DESCRICAO) VALUES (1, 'PENDENTE') MATCHING (SIT_CODIGO)"_s,
              u"UPDATE OR INSERT INTO SITUACAO (SIT_CODIGO, SIT_DESCRICAO) VALUES (2, 'BAIXADA') MATCHING (SIT_CODIGO)"_s,
              u"UPDATE OR INSERT INTO SITUACAO (SIT_CODIGO, SIT_DESCRICAO) VALUES (3, 'CANCELADA') MATCHING (SIT_CODIGO)"_s});
        list(u"cdsFunc"_s, {{u"FUN_CODIGO"_s, FieldType::Integer}, {u"FUN_VENDA"_s, FieldType::String},
                             {u"LOJ_CODIGO"_s, FieldType::Integer}, {u"FUN_COMISSAO"_s, FieldType::Numeric},
                             {u"GER_CODIGO"_s, FieldType::Integer}, {u"FUN_COMISSAO_GERENTE"_s, FieldType::Numeric},
                             {u"FUN_APELIDO"_s, FieldType::String}},
             {{5, QVariant(), 1, QVariant(), QVariant(), QVariant(), u"ZE"_s},
              {6, QVariant(), 1, QVariant(), QVariant(), QVariant(), u"ANA"_s}});
        list(u"cdsForm"_s, {{u"FPG_CODIGO"_s, FieldType::Integer}, {u"FPG_SITUACAO"_s, FieldType::String},
                             {u"FPG_ACRESCFINANCEIRO"_s, FieldType::Numeric}, {u"FPG_GERARRECLIQ"_s, FieldType::String},
                             {u"FPG_CODIGORES"_s, FieldType::String}, {u"CLI_CODIGO"_s, FieldType::Integer},
                             {u"FPG_DESCONTO"_s, FieldType::Numeric}, {u"FPG_DESCRICAO"_s, FieldType::String},
                             {u"FPG_DIASVENCIMENTO"_s, FieldType::Integer}},
             {{1, u"A"_s, QVariant(), u"S"_s, u"0"_s, 0, QVariant(), u"DINHEIRO"_s, 0},
              {5, u"A"_s, QVariant(), u"N"_s, u"1"_s, 0, QVariant(), u"CHEQUE"_s, 30}});
        list(u"cdsPlan"_s, {{u"PLP_CODIGO"_s, FieldType::Integer}, {u"PLP_SITUACAO"_s, FieldType::String},
                             {u"PLP_PARCELAS"_s, FieldType::Integer}, {u"PLP_DATABASE"_s, FieldType::Date}},
             {{99, u"A"_s, 1, QVariant()}});
        list(u"cdsFato"_s, {{u"FAT_CODIGO"_s, FieldType::Integer}, {u"LOJ_CODIGO"_s, FieldType::Integer},
                             {u"PLP_CODIGO"_s, FieldType::Integer}, {u"FPG_CODIGO"_s, FieldType::Integer}},
             {});
        list(u"cdsPres"_s, {{u"PRE_CODIGO"_s, FieldType::Integer}, {u"PRE_APELIDO"_s, FieldType::String},
                             {u"PRE_COMISSAO"_s, FieldType::Numeric}},
             {{3, u"PEDRINHO"_s, QVariant()}});
        list(u"cdsEsta"_s, {{u"EST_CODIGO"_s, FieldType::String}}, {{u"CE"_s}});
        dma.sessao().usuario = 1;
        dma.sessao().loja = 1;
        dma.sessao().user = {{u"USU_LIVRE"_s, u"S"_s}, {u"LOJ_CODIGO"_s, 1}};
        dma.DataServidor = QDate(2026, 3, 10);
        perfis = QString(400, QLatin1Char('S'));
    }

    // The session as the rules read it; rights are characters of `perfis`.
    AmbienteVendas ambiente()
    {
        AmbienteVendas a;
        a.direito = [this](int n) { return perfis.mid(n - 1, 1); };
        a.autoriza = [this](int n) {
            pedidos.append(n);
            return respostas.isEmpty() ? false : respostas.takeFirst();
        };
        a.autorizador = [] { return 7; };
        a.dataServidor = [this] { return servidor; };
        a.dataEstacao = [this] { return estacao; };
        a.hora = [] { return QTime(10, 30); };
        a.parametro = [this](int loja, int n) { return parametros.value({loja, n}); };
        a.valorParametro = [this](int loja, int n) { return Currency(parametros.value({loja, n}).toInt()); };
        a.usuario = 1;
        a.loja = 1;
        a.funcionario = funcionario;
        a.livre = u"S"_s;
        a.tabelasPreco = tabelas;
        a.funcionarioCliente = [this](int c) { return clientesFuncionarios.contains(c); };
        a.operacoes = semOperacoes ? nullptr : &ops;
        return a;
    }
    void direito(int n, QChar letra) { perfis[n - 1] = letra; }
    void parametro(int n, const QString& valor, int loja = 1) { parametros[{loja, n}] = valor; }
    qint64 conta(const QString& sql)
    {
        Transaction tx(db.attachment());
        Statement st(tx, sql);
        st.execute();
        st.fetch();
        return st.asInt64(0);
    }
    QString texto(const QString& sql)
    {
        Transaction tx(db.attachment());
        Statement st(tx, sql);
        st.execute();
        return st.fetch() ? st.asString(0) : QString();
    }
    Field& f(const char* campo) { return dmv.cdsVend().fieldByName(QLatin1String(campo)); }

    RecordingDialogs dialogs;
    Tdma dma;
    OperationEnvironment ops;
    Tdmv dmv;
    QString perfis;
    QHash<QPair<int, int>, QString> parametros;
    QList<bool> respostas;  // the supervisor's answers in order (none left: refused)
    QList<int> pedidos;     // the rights a supervisor was asked for
    QDate servidor = QDate(2026, 3, 10);
    QDate estacao = QDate(2026, 3, 10);
    int funcionario = 0;
    QString tabelas;
    QList<int> clientesFuncionarios;
    bool semOperacoes = false;  // no server operations: a repricing fails
};
