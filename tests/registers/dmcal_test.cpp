#include "registers/dmcal.h"

#include "data/dataset/register.h"
#include "data/modules/registrosbasicos.h"
#include "data/search/sqlfilter.h"
#include "tests/registers/registersfixture.h"
#include "tests/support/printers.h"
#include "tests/support/recordingdialogs.h"
#include "tests/support/thrown.h"

#include <gtest/gtest.h>

namespace {

// The call-centre module over the fixture's database, with the service channel 1 and the topics
// of module 900 (no application) and of module 901 (application 1).
struct CallCenterFixture : RegistersFixture {
    CallCenterFixture()
    {
        exec(db.attachment(), {
            u"INSERT INTO FORMASATENDIMENTOS (FAT_CODIGO, FAT_DESCRICAO) VALUES (1, 'TELEFONE')"_s,
            u"UPDATE OR INSERT INTO MODULOSSISTEMA (MDS_CODIGO, MDS_DESCRICAO, APL_CODIGO) VALUES (901, 'VENDAS', 1) "
            "MATCHING (MDS_CODIGO)"_s,
            u"INSERT INTO TOPICOS (TOP_CODIGO, TOP_DESCRICAO, MDS_CODIGO) VALUES (1, 'SEM APLICACAO', 900)"_s,
            u"INSERT INTO TOPICOS (TOP_CODIGO, TOP_DESCRICAO, MDS_CODIGO) VALUES (2, 'COM APLICACAO', 901)"_s,
        });
        cal.pesquisaRecentes = [this](qint64 cliente) { pesquisados << cliente; };
    }

    Dataset& novoAtendimento()
    {
        cal.registro(u"Calc"_s).openOn(QVariant());
        Dataset& calc = cal.cdsCalc();
        calc.append();
        return calc;
    }

    // A customer with the flags given and open titles overdue by the days given, in the stores given.
    void cliente(int codigo, const QString& flags, const QList<QPair<int, int>>& atrasosPorLoja)
    {
        exec(db.attachment(), {u"INSERT INTO CLIENTES (CLI_CODIGO, CLI_NOME, CLI_SPC, CLI_SERASA, CLI_LN, CLI_BLOQUEIO, "
                                "CLI_SITUACAO) VALUES (%1, 'CLIENTE %1', '%2', '%3', '%4', '%5', '%6')"_s
                                   .arg(codigo)
                                   .arg(flags[0])
                                   .arg(flags[1])
                                   .arg(flags[2])
                                   .arg(flags[3])
                                   .arg(flags[4])});
        for (const auto& [loja, dias] : atrasosPorLoja) {
            exec(db.attachment(), {u"INSERT INTO CONTASRECEBER (REC_NUMERO, LOJ_CODIGO, CLI_CODIGO, REC_VALOR, REC_SITUACAO, "
                                    "REC_DATAVENC) VALUES (GEN_ID(GEN_NUMEROREC, 1) + 1000, %1, %2, 10, 'A', "
                                    "DATEADD(-%3 DAY TO CURRENT_DATE))"_s.arg(loja).arg(codigo).arg(dias)});
        }
    }

    RegistrosBasicos basicos{con, resolver(), contexto()};
    TdmCal cal{con, resolver(), contexto(), basicos};
    QList<qint64> pesquisados;
};

}  // namespace

TEST(CallCenter, NewAttendanceIsNumberedOnlyWhenSaved)
{
    CallCenterFixture f;
    RecordingDialogs dialogs;
    Dataset& calc = f.novoAtendimento();
    EXPECT_EQ(calc.fieldByName(u"CAL_NUMERO"_s).asInteger(), -1);
    EXPECT_EQ(calc.fieldByName(u"CAL_NUMERO"_s).displayText(), QString());
    calc.fieldByName(u"CLI_CODIGO"_s).setValue(1);
    calc.fieldByName(u"USU_CODIGO"_s).setValue(1);
    calc.fieldByName(u"CAL_DATA"_s).setValue(QDate(2026, 12, 1));
    calc.fieldByName(u"CAL_HORA"_s).setValue(QTime(10, 0));
    calc.fieldByName(u"CAL_STATUS"_s).setValue(u"P"_s);
    calc.fieldByName(u"FAT_CODIGO"_s).setValue(1);
    EXPECT_EQ(calc.fieldByName(u"FAT_DESCRICAO"_s).asString(), u"TELEFONE"_s);
    EXPECT_EQ(calc.fieldByName(u"CAL_STATUS"_s).displayText(), u"PENDENTE"_s);
    EXPECT_EQ(f.pesquisados, QList<qint64>{1});
    calc.post();
    const qint64 antes = CodigoRetorno();
    ASSERT_EQ(calc.applyUpdates(0), 0) << dialogs.lastMessage().toStdString();
    const QString numero = value(f.db.attachment(), u"SELECT MAX(CAL_NUMERO) FROM CALLCENTER"_s);
    EXPECT_EQ(calc.fieldByName(u"CAL_NUMERO"_s).displayText(), numero);
    EXPECT_GT(numero.toInt(), 0);
    EXPECT_EQ(CodigoRetorno(), antes);  // only a service channel hands its code back
    EXPECT_EQ(value(f.db.attachment(), u"SELECT CAL_BLOQUEADO FROM CALLCENTER"_s), u"N"_s);
}

TEST(CallCenter, CustomerBlockingFollowsFlagsOverdueTitlesAndStoreParameters)
{
    struct Case {
        const char* behaviour;
        const char* flags;                 // SPC, SERASA, LN, BLOQUEIO, SITUACAO
        QList<QPair<int, int>> atrasos;    // store, days overdue
        QList<int> lojasCom374;            // stores with parameter 374 (0 days)
        const char* limite390;             // nullptr: no row
        bool mostra144;
        const char* bloqueado;
        bool atraso;
        QString mensagem;
    };
    const QString situacao = u"Situação do Cliente\r===============\rBloqueado: S\rSPC: N\rSERASA: N\rTít. Vencido(s): "_s;
    const Case cases[] = {
        {"no flags, no titles", "NNNNA", {}, {1}, "30", true, "N", false, QString()},
        {"30 days over a limit of 30 blocks", "NNNNA", {{1, 30}}, {1}, "30", true, "S", true, situacao + u"1"_s},
        {"29 days over a limit of 30 only warns", "NNNNA", {{1, 29}}, {1}, "30", true, "N", false,
         u"Possui Título(s) Vencido(s). Qtd de Título(s): 1"_s},
        {"titles of a store without parameter 374 do not count", "NNNNA", {{2, 40}, {2, 50}}, {1}, "30", true, "N",
         false, QString()},
        {"titles of both stores, only one counted", "NNNNA", {{1, 40}, {2, 50}}, {1}, "30", true, "S", true,
         situacao + u"1"_s},
        {"without parameter 390 no overdue blocking", "NNNNA", {{1, 40}}, {1}, nullptr, true, "N", false,
         u"Possui Título(s) Vencido(s). Qtd de Título(s): 1"_s},
        {"an inactive customer is blocked with no titles", "NNNNI", {}, {1}, "30", true, "S", false,
         situacao + u"0"_s},
        {"a black-listed customer is blocked", "NNSNA", {}, {1}, "30", false, "S", false, QString()},
        {"without parameter 144 nothing is shown", "SNNNA", {{1, 40}}, {1}, "30", false, "S", true, QString()},
    };
    int codigo = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        CallCenterFixture f;
        RecordingDialogs dialogs;
        for (int loja : c.lojasCom374)
            exec(f.db.attachment(), {u"UPDATE OR INSERT INTO CONFIG_PERFIL_LOJAS (LOJ_CODIGO, PFL_CODIGO, CPL_PERFIL, "
                                      "CPL_VALOR) VALUES (%1, 374, 'S', 0) MATCHING (LOJ_CODIGO, PFL_CODIGO)"_s.arg(loja)});
        f.cliente(++codigo, QString::fromLatin1(c.flags), c.atrasos);
        if (c.limite390) {
            f.setParameter(390, u"S"_s);
            Dataset& cplo = f.listNamed(u"cdsCplo"_s);
            cplo.locate(u"LOJ_CODIGO;PFL_CODIGO"_s, {1, 390});
            cplo.edit();
            cplo.fieldByName(u"CPL_VALOR"_s).setValue(QString::fromLatin1(c.limite390).toInt());
            cplo.post();
        }
        if (c.mostra144)
            f.setParameter(144, u"S"_s);
        Dataset& calc = f.novoAtendimento();
        f.cal.lAtrasoAcimaLimite = !c.atraso;  // the check sets it either way
        calc.fieldByName(u"CLI_CODIGO"_s).setValue(codigo);
        EXPECT_EQ(calc.fieldByName(u"CAL_BLOQUEADO"_s).asString(), QString::fromLatin1(c.bloqueado));
        EXPECT_EQ(f.cal.lAtrasoAcimaLimite, c.atraso);
        EXPECT_EQ(dialogs.lastMessage(), c.mensagem);
        EXPECT_EQ(calc.fieldByName(u"CLI_NOME"_s).asString(), u"CLIENTE %1"_s.arg(codigo));
        ASSERT_NE(f.cal.painel(u"cdsVend"_s), nullptr);
        ASSERT_NE(f.cal.painel(u"cdsPass"_s), nullptr);
    }
}

TEST(CallCenter, UnknownCodesAreRefusedWithTheTablesMessages)
{
    CallCenterFixture f;
    RecordingDialogs dialogs;
    Dataset& calc = f.novoAtendimento();
    f.cal.registro(u"Cdem"_s).openOn(QVariant());
    Dataset& cdem = f.cal.cdsCdem();
    cdem.append();
    Dataset& itcd = f.cal.cdsItcd();
    struct Case { const char* behaviour; Dataset* ds; const char* campo; QVariant valor; QString mensagem; };
    const Case cases[] = {
        {"attendance customer", &calc, "CLI_CODIGO", 999, u"CLIENTE não cadastrado"_s},
        {"attendance topic", &calc, "TOP_CODIGO", 999, u"TÓPICO não cadastrado"_s},
        {"attendance application", &calc, "APL_CODIGO", 999, u"APLICAÇÃO não cadastrada"_s},
        {"attendance channel", &calc, "FAT_CODIGO", 999, u"FORMAS DE ATENDIMENTO não cadastrada"_s},
        {"demand customer", &cdem, "CLI_CODIGO", 999, u"CLIENTE não cadastrado"_s},
        {"demand store", &cdem, "LOJ_CODIGO", 99, u"LOJA não cadastrada"_s},
        {"demand topic", &cdem, "TOP_CODIGO", 999, u"TÓPICO não cadastrado"_s},
        {"demand customer found", &cdem, "CLI_CODIGO", 1, u"(nothing thrown)"_s},
        {"an item needs its demand's header", nullptr, nullptr, QVariant(), QString()},
        {"item application", &itcd, "APL_CODIGO", 999, u"APLICAÇÃO não cadastrada"_s},
        {"item professional", &itcd, "FUN_CODIGO", 999, u"Profissional não cadastrado"_s},
        {"item professional 0 is no code", &itcd, "FUN_CODIGO", 0, u"(nothing thrown)"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        if (!c.ds) {
            for (const auto& [campo, valor] : QList<QPair<QString, QVariant>>{
                     {u"SIT_CODIGO"_s, 1}, {u"LOJ_CODIGO"_s, 1}, {u"USU_CODIGO"_s, 1}, {u"CDE_DATA"_s, QDate(2026, 12, 1)}})
                cdem.fieldByName(campo).setValue(valor);
            itcd.append();
            continue;
        }
        const QString campo = QString::fromLatin1(c.campo);
        EXPECT_EQ(thrownMessage([&] { c.ds->fieldByName(campo).setValue(c.valor); }), c.mensagem);
        if (c.mensagem != u"(nothing thrown)"_s)
            EXPECT_TRUE(c.ds->fieldByName(campo).isNull());
    }
    EXPECT_EQ(cdem.fieldByName(u"CLI_NOME"_s).asString(), u"CLIENTE UM"_s);

    // A topic brings its module's application only when it names one.
    calc.fieldByName(u"APL_CODIGO"_s).clear();
    calc.fieldByName(u"TOP_CODIGO"_s).setValue(1);
    EXPECT_EQ(calc.fieldByName(u"TOP_DESCRICAO"_s).asString(), u"SEM APLICACAO"_s);
    EXPECT_TRUE(calc.fieldByName(u"APL_CODIGO"_s).isNull());
    calc.fieldByName(u"TOP_CODIGO"_s).setValue(2);
    EXPECT_EQ(calc.fieldByName(u"APL_CODIGO"_s).asInteger(), 1);
    EXPECT_EQ(calc.fieldByName(u"APL_DESCRICAO"_s).asString(), u"RETAGUARDA"_s);
}

TEST(CallCenter, ItemTotalIsQuantityTimesPriceWithTiesToEven)
{
    const auto m = [](const char* t) { return *Currency::parse(QString::fromLatin1(t)); };
    struct Case { const char* behaviour; const char* qtde; const char* preco; const char* total; };
    const Case cases[] = {
        {"hours and a half", "1.5", "10.00", "15.0000"},
        {"a tie on an even digit stays", "0.5", "0.0001", "0.0000"},
        {"a tie on an odd digit goes up", "0.5", "0.0003", "0.0002"},
        {"above the tie goes up", "0.5001", "0.0001", "0.0001"},
        {"negative ties to even too", "-0.5", "0.0003", "-0.0002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(TdmCal::totalItem(m(c.qtde), m(c.preco)).toString(4), QString::fromLatin1(c.total));
    }
}

TEST(CallCenter, DemandTotalsFollowTheItemsAlsoWhenWrittenDirectly)
{
    CallCenterFixture f;
    RecordingDialogs dialogs;
    Register& reg = f.cal.registro(u"Cdem"_s);
    reg.openOn(QVariant());
    Dataset& cdem = f.cal.cdsCdem();
    cdem.append();
    for (const auto& [campo, valor] : QList<QPair<QString, QVariant>>{{u"SIT_CODIGO"_s, 1}, {u"LOJ_CODIGO"_s, 1},
                                                                      {u"CLI_CODIGO"_s, 1}, {u"USU_CODIGO"_s, 1},
                                                                      {u"CDE_DATA"_s, QDate(2026, 12, 1)}})
        cdem.fieldByName(campo).setValue(valor);
    Dataset& itcd = f.cal.cdsItcd();
    for (const auto& [qtde, preco] : QList<QPair<const char*, const char*>>{{"1.5", "10.00"}, {"2", "25.00"}}) {
        itcd.append();
        itcd.fieldByName(u"APL_CODIGO"_s).setValue(1);
        itcd.fieldByName(u"ICD_QTDE"_s).setValue(QVariant::fromValue(*Currency::parse(QString::fromLatin1(qtde))));
        itcd.fieldByName(u"ICD_PRECO"_s).setValue(QVariant::fromValue(*Currency::parse(QString::fromLatin1(preco))));
        itcd.post();
    }
    EXPECT_EQ(itcd.fieldByName(u"ICD_TOTAL"_s).asCurrency(), *Currency::parse(u"50"_s));
    cdem.post();
    ASSERT_EQ(cdem.applyUpdates(0), 0) << dialogs.lastMessage().toStdString();
    const QString numero = cdem.fieldByName(u"CDE_NUMERO"_s).asString();
    ASSERT_GT(numero.toInt(), 0);
    const auto totais = [&] {
        return value(f.db.attachment(), u"SELECT CDE_TOTAL || ' ' || CDE_QTDITENS || ' ' || CDE_QTDHORAS "
                                         "FROM CONTROLEDEMANDAS WHERE CDE_NUMERO = "_s + numero);
    };
    EXPECT_EQ(totais(), u"65.00 2 3.50"_s);

    // Changed through the record, the header's totals follow and are never written back stale.
    reg.openOn(numero.toInt());
    f.cal.cdsItcd().first();
    f.cal.cdsItcd().edit();
    f.cal.cdsItcd().fieldByName(u"ICD_QTDE"_s).setValue(QVariant::fromValue(*Currency::parse(u"3"_s)));
    f.cal.cdsItcd().post();
    cdem.edit();
    cdem.fieldByName(u"SIT_CODIGO"_s).setValue(2);
    cdem.post();
    ASSERT_EQ(cdem.applyUpdates(0), 0) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(totais(), u"80.00 2 5.00"_s);

    reg.openOn(numero.toInt());
    f.cal.cdsItcd().last();
    f.cal.cdsItcd().remove();
    ASSERT_EQ(cdem.applyUpdates(0), 0) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(totais(), u"30.00 1 3.00"_s);

    // Rows written straight into the table.
    exec(f.db.attachment(), {u"INSERT INTO CONTROLEDEMANDASITENS (CDE_NUMERO, ICD_NUMERO, APL_CODIGO, ICD_QTDE, ICD_PRECO, "
                              "ICD_TOTAL) VALUES (%1, 9000, 1, 1, 7, 7)"_s.arg(numero)});
    EXPECT_EQ(totais(), u"37.00 2 4.00"_s);
    exec(f.db.attachment(), {u"UPDATE CONTROLEDEMANDASITENS SET ICD_TOTAL = 8 WHERE ICD_NUMERO = 9000"_s});
    EXPECT_EQ(totais(), u"38.00 2 4.00"_s);
    exec(f.db.attachment(), {u"DELETE FROM CONTROLEDEMANDASITENS WHERE CDE_NUMERO = %1"_s.arg(numero)});
    EXPECT_EQ(totais(), u"0.00 0 0.00"_s);
}

TEST(CallCenter, ServiceChannelHandsBackItsCodeAndListingsOpen)
{
    CallCenterFixture f;
    RecordingDialogs dialogs;
    Register& fata = f.cal.registroFata();
    fata.openOn(QVariant());
    f.cal.cdsFata().append();
    EXPECT_EQ(f.cal.cdsFata().fieldByName(u"FAT_CODIGO"_s).displayText(), QString());
    f.cal.cdsFata().fieldByName(u"FAT_DESCRICAO"_s).setValue(u"WHATSAPP"_s);
    f.cal.cdsFata().post();
    ASSERT_EQ(f.cal.cdsFata().applyUpdates(0), 0) << dialogs.lastMessage().toStdString();
    EXPECT_EQ(CodigoRetorno(), f.cal.cdsFata().fieldByName(u"FAT_CODIGO"_s).asInteger());
    EXPECT_EQ(value(f.db.attachment(), u"SELECT FAT_DESCRICAO FROM FORMASATENDIMENTOS WHERE FAT_CODIGO = "_s
                                           + QString::number(CodigoRetorno())),
              u"WHATSAPP"_s);

    exec(f.db.attachment(), {u"INSERT INTO CALLCENTER (CAL_NUMERO, CLI_CODIGO, USU_CODIGO, CAL_DATA) VALUES (1, 1, 1, '2026-12-01')"_s,
                              u"INSERT INTO CALLCENTER (CAL_NUMERO, CLI_CODIGO, USU_CODIGO, CAL_DATA) VALUES (2, 1, 1, '2026-12-02')"_s,
                              u"UPDATE CLIENTES SET GPL_CODIGO = 7 WHERE CLI_CODIGO = 1"_s});
    SqlFilter desde;
    desde.add(u"CAL.CAL_DATA >= ?"_s, {QDate(2026, 12, 1)});
    EXPECT_EQ(f.cal.abreListagem(TdmCal::Listagem::Calc01, desde).recordCount(), 2);
    Dataset& porUsuario = f.cal.abreListagem(TdmCal::Listagem::Calc02, desde);
    EXPECT_EQ(porUsuario.fieldByName(u"QTDATD"_s).asInteger(), 2);
    EXPECT_EQ(porUsuario.fieldByName(u"QTDDIA"_s).asInteger(), 2);
    Dataset& porGrupo = f.cal.abreListagem(TdmCal::Listagem::Calc03, SqlFilter());
    EXPECT_EQ(porGrupo.fieldByName(u"DESCRICAOG"_s).asString(), u"GRUPO SETE"_s);
    EXPECT_EQ(porGrupo.fieldByName(u"QTDATD"_s).displayText(), u"2"_s);
    EXPECT_EQ(f.cal.abreListagem(TdmCal::Listagem::Cdem01, SqlFilter()).recordCount(), 0);
}
