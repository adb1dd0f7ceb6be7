#include "data/modules/detalheslojas.h"

#include "core/usererror.h"
#include "data/dataset/register.h"
#include "data/dataset/registerdeclaration.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/registrolojas.h"
#include "data/modules/registrosdeclarados.h"
#include "platform/printtargets.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace {

using namespace declaracoes;

DetailDeclaration pagina(const QString& stem, const QString& tabela, const QString& chaves, const QString& sql,
                         const QString& gerador, const QString& titulo)
{
    DetailDeclaration d = detalhe(stem, tabela, chaves, sql, gerador);
    d.caption = titulo;
    d.ownPage = true;
    return d;
}

const Pares kModulosEncerramento = {{u"1"_s, u"MÓDULO FISCAL"_s},
                                    {u"2"_s, u"MÓDULO CONTRIBUÍÇÕES"_s},
                                    {u"3"_s, u"MÓDULO CONTABILIDADE"_s},
                                    {u"4"_s, u"MÓDULO FOLHA DE PAGAMENTO"_s}};

}  // namespace

RegisterDeclaration comDetalhesLoja(RegisterDeclaration d)
{
    d.detail(pagina(u"Terf"_s, u"TERMINAIS"_s, u"LOJ_CODIGO;TER_CODIGO"_s,
                    u"SELECT T.*, E.ECF_DESCRICAO FROM TERMINAIS T LEFT JOIN EQUIP_ECF E ON E.ECF_CODIGO = T.ECF_CODIGO "
                    u"WHERE T.LOJ_CODIGO = :LOJ_CODIGO ORDER BY T.TER_CODIGO"_s,
                    QString(), u"Terminais Fiscais"_s))
        .detailField(u"TER_CODIGO"_s, u"Código"_s).required().width(6)
        .detailField(u"TER_DESCRICAO"_s, u"Descrição"_s).upperCase().width(40)
        .detailField(u"TER_SERIAL"_s, u"Serial HD"_s).width(40)
        .detailField(u"TER_NUMINICIAL"_s, u"Numeração Inicial"_s).width(12)
        .detailField(u"ECF_CODIGO"_s, u"Código"_s).width(6)
        .code(CodeCheck::byQuery(u"SELECT ECF_DESCRICAO FROM EQUIP_ECF WHERE ECF_CODIGO = :CODIGO"_s, u"ECF não cadastrado"_s,
                {{u"ECF_DESCRICAO"_s, u"ECF_DESCRICAO"_s}}))
        .detailField(u"ECF_DESCRICAO"_s, u"Equipamento Fiscal"_s).readOnly().width(40);

    d.detail(pagina(u"Fato"_s, u"FATORES"_s, u"LOJ_CODIGO;FAT_CODIGO"_s,
                    u"SELECT F.*, G.FPG_DESCRICAO, P.PLP_DESCRICAO, L.LOJ_NOMEABR FROM FATORES F "
                    u"LEFT JOIN FORMASPAG G ON G.FPG_CODIGO = F.FPG_CODIGO "
                    u"LEFT JOIN PLANOSPAG P ON P.PLP_CODIGO = F.PLP_CODIGO "
                    u"LEFT JOIN LOJAS L ON L.LOJ_CODIGO = F.LOJ_CODIGO "
                    u"WHERE F.LOJ_CODIGO = :LOJ_CODIGO ORDER BY F.LOJ_CODIGO, F.PLP_CODIGO, F.FPG_CODIGO"_s,
                    u"GEN_CODIGOFAT"_s, u"Fatores"_s))
        .detailField(u"FAT_CODIGO"_s, u"Número"_s).readOnly().width(6)
        .detailField(u"PLP_CODIGO"_s, u"Código Plano de Pagamento"_s).required().width(6)
        .code(CodeCheck::byQuery(u"SELECT PLP_DESCRICAO FROM PLANOSPAG WHERE PLP_CODIGO = :CODIGO"_s,
                u"PLANO DE PAGAMENTO não cadastrado"_s, {{u"PLP_DESCRICAO"_s, u"PLP_DESCRICAO"_s}}))
        .detailField(u"PLP_DESCRICAO"_s, u"Plano Pagamento"_s).readOnly().width(30)
        .detailField(u"FPG_CODIGO"_s, u"Código Forma de Pagamento"_s).required().width(6)
        .code(CodeCheck::byQuery(u"SELECT FPG_DESCRICAO FROM FORMASPAG WHERE FPG_CODIGO = :CODIGO"_s,
                u"FORMA DE PAGAMENTO não cadastrada"_s, {{u"FPG_DESCRICAO"_s, u"FPG_DESCRICAO"_s}}))
        .detailField(u"FPG_DESCRICAO"_s, u"Forma de Pagamento"_s).readOnly().width(30)
        .detailField(u"FAT_DIASCARENCIA"_s, u"Dias Carencia"_s).width(6).hint(u"Dias Carência"_s)
        .detailField(u"FAT_JUROS"_s, u"% Juros Mensal"_s).mask(u"##0.00"_s).width(8)
        .detailField(u"FAT_INDICEACRESC_ENT"_s, u"Índice com Entrada"_s).mask(u"##0.000000"_s).width(10)
        .detailField(u"FAT_INDICEACRESC"_s, u"Índice sem Entrada"_s).mask(u"##0.000000"_s).width(10)
        .detailField(u"FAT_INDICEDESC"_s, u"Índice p/ Desconto"_s).mask(u"##0.000000"_s).width(10)
        .hint(u"Índice de Desconto"_s)
        .detailField(u"FAT_RETENCAO"_s, u"% de Retenção"_s).mask(u"##0.00"_s).width(8)
        .hint(u"Percentual de Retenção"_s)
        .detailField(u"FAT_PRAZOMEDIO"_s, u"Utiliza Prazo Médio"_s).choices(simNao());

    d.detail(pagina(u"Encp"_s, u"ENCERRAR_PERIODOS"_s, u"LOJ_CODIGO;ECP_NUMERO"_s,
                    u"SELECT * FROM ENCERRAR_PERIODOS WHERE LOJ_CODIGO = :LOJ_CODIGO ORDER BY ECP_ANOMES"_s,
                    u"GEN_NUMEROECP"_s, u"Encerramentos de Períodos"_s))
        .detailField(u"ECP_ANOMES"_s, u"Ano e Mês"_s).required().width(6)
        .validator([](Field&, const QVariant& v) {
            if (!v.isNull() && (v.toLongLong() < 0 || v.toLongLong() > 999999))
                throw ValidationError(u"Ano/Mês (aaaamm) com no máximo 6 dígitos"_s);
        })
        .detailField(u"ECP_MODULO"_s, u"Módulo"_s).required().choices(kModulosEncerramento)
        .detailField(u"ECP_DATA"_s, u"Data"_s).mask(u"99/99/9999;1;_"_s)
        .detailField(u"ECP_HORA"_s, u"Hora"_s).mask(u"99:99;1;_"_s)
        .detailField(u"USU_CODIGO"_s, u"Usuário"_s).required().readOnly().notInGrid();

    d.detail(pagina(u"Ctde"_s, u"CONTROLE_DESCONTOS"_s, u"LOJ_CODIGO;CTD_NUMERO"_s,
                    u"SELECT C.*, F.FUN_APELIDO FROM CONTROLE_DESCONTOS C "
                    u"LEFT JOIN FUNCIONARIOS F ON F.FUN_CODIGO = C.FUN_CODIGO "
                    u"WHERE C.LOJ_CODIGO = :LOJ_CODIGO ORDER BY C.CTD_ANOMES"_s,
                    u"GEN_NUMEROCTD"_s, u"Controle de Descontos"_s))
        .detailField(u"CTD_ANOMES"_s, u"Ano/Mês (aaaamm)"_s).required().width(6)
        .validator([](Field&, const QVariant& v) {
            if (!v.isNull() && (v.toLongLong() < 0 || v.toLongLong() > 999999))
                throw ValidationError(u"Ano/Mês (aaaamm) com no máximo 6 dígitos"_s);
        })
        .detailField(u"FUN_CODIGO"_s, u"Código"_s).width(6)
        .code(CodeCheck::byQuery(u"SELECT FUN_NOME FROM FUNCIONARIOS WHERE FUN_CODIGO = :CODIGO"_s, u"FUNCIONÁRIO não cadastrado"_s,
                {{u"FUN_APELIDO"_s, u"FUN_NOME"_s}}))
        .detailField(u"FUN_APELIDO"_s, u"Funcionário"_s).readOnly().width(30)
        .detailField(u"CTD_VALORESTIPULADO"_s, u"Valor Estipulado"_s).mask(u"###,##0.00"_s).width(12)
        .detailField(u"CTD_VALOREFETIVADO"_s, u"Valor Efetivado"_s).mask(u"###,##0.00"_s).readOnly().width(12)
        .detailField(u"CTD_DATA"_s, u"Data"_s).mask(u"99/99/9999;1;_"_s)
        .detailField(u"CTD_HORA"_s, u"Hora"_s).mask(u"99:99;1;_"_s)
        .detailField(u"USU_CODIGO"_s, u"Usuário"_s).required().readOnly().notInGrid();

    DetailDeclaration mensagens = pagina(
        u"Msgc"_s, u"MENSAGENSPARACOMPROVANTES"_s, u"LOJ_CODIGO;MPC_NUMERO"_s,
        u"SELECT * FROM MENSAGENSPARACOMPROVANTES WHERE LOJ_CODIGO = :LOJ_CODIGO ORDER BY MPC_NUMERO"_s,
        u"GEN_NUMEROMPC"_s, u"Mensagens de Comprovantes"_s);
    d.detail(mensagens)
        .detailField(u"MPC_NUMERO"_s, u"Número"_s).readOnly().width(6)
        .detailField(u"MPC_MODULO"_s, u"Módulo do Comprovante"_s).required()
        .choices({{u"D"_s, u"DAV"_s}, {u"P"_s, u"PROPOSTA"_s}, {u"O"_s, u"OS"_s}});
    for (int i = 1; i <= 10; ++i) {
        d.detailField(u"MPC_TEXTO%1"_s.arg(i), u"Texto %1"_s.arg(i)).width(60);
        if (i > 1)
            d.notInGrid();  // the grid shows the first line
    }

    d.detail(pagina(u"Timp"_s, u"TERMINAIS_IMPRESSOES"_s, u"LOJ_CODIGO;TIM_CODIGO"_s,
                    u"SELECT * FROM TERMINAIS_IMPRESSOES WHERE LOJ_CODIGO = :LOJ_CODIGO ORDER BY TIM_CODIGO"_s,
                    u"GEN_CODIGOTIM"_s, u"Terminais de Impressões"_s))
        .detailField(u"TIM_CODIGO"_s, u"ID"_s).readOnly().width(6)
        .detailField(u"TIM_EQUIPAMENTO"_s, u"Equipamento"_s).upperCase().width(40)
        .detailField(u"TIM_LOCALIZACAO"_s, u"Localização "_s).upperCase().width(40)
        .detailField(u"TIM_ENDERECO"_s, u"Endereço do Equipamento"_s).upperCase().width(60)
        // Printouts are written to this address: only a printer port, device or queue.
        .validator([](Field&, const QVariant& v) {
            if (v.isNull() || v.toString().trimmed().isEmpty())
                return;
            if (!destinoImpressaoPermitido(v.toString()))
                throw ValidationError(u"ENDEREÇO do equipamento não permitido: informe uma porta (LPT1, "
                                      u"/dev/usb/lp0), uma impressora de rede (host:9100) ou uma fila compartilhada "
                                      u"(\\\\servidor\\fila)"_s);
        });
    return d;
}

void regrasDetalhesLoja(Register& reg, SqlConnection& con, std::function<int()> usuarioLogado,
                        std::function<QDate()> dataSistema)
{
    Dataset& loja = reg.cds();
    auto anoMes = [dataSistema] {
        const QDate d = dataSistema ? dataSistema() : QDate::currentDate();
        return d.year() * 100 + d.month();
    };
    auto novo = [=](const char* prefixo, bool descontos) {
        return [=](Dataset& ds) {
            const QString p = QLatin1String(prefixo);
            ds.fieldByName(p + u"_ANOMES"_s).setValue(anoMes());
            ds.fieldByName(p + u"_DATA"_s).setValue(dataSistema ? dataSistema() : QDate::currentDate());
            ds.fieldByName(p + u"_HORA"_s).setValue(QTime::currentTime());
            ds.fieldByName(u"USU_CODIGO"_s).setValue(usuarioLogado ? usuarioLogado() : 0);
            if (descontos) {
                ds.fieldByName(u"CTD_VALORESTIPULADO"_s).setValue(0);
                ds.fieldByName(u"CTD_VALOREFETIVADO"_s).setValue(0);
            }
        };
    };
    auto encadeia = [](Dataset& ds, Dataset::Event mais) {
        auto antes = ds.onNewRecord;
        ds.onNewRecord = [antes, mais](Dataset& d) {
            if (antes)
                antes(d);  // the provisional number
            mais(d);
        };
    };
    encadeia(reg.detail(u"Encp"_s), novo("ECP", false));
    encadeia(reg.detail(u"Ctde"_s), novo("CTD", true));
    encadeia(reg.detail(u"Fato"_s), [](Dataset& ds) {
        for (const char* f : {"FAT_DIASCARENCIA", "FAT_JUROS", "FAT_INDICEACRESC_ENT", "FAT_INDICEACRESC",
                              "FAT_INDICEDESC", "FAT_RETENCAO"})
            ds.fieldByName(QLatin1String(f)).setValue(0);
        ds.fieldByName(u"FAT_PRAZOMEDIO"_s).setValue(u"S"_s);
    });
    encadeia(reg.detail(u"Msgc"_s), [](Dataset& ds) { ds.fieldByName(u"MPC_MODULO"_s).setValue(u"D"_s); });

    Dataset* terminais = &reg.detail(u"Terf"_s);
    aoAbrir(reg, [&con, &loja, terminais](Dataset&) {
        Field* codigo = terminais->findField(u"TER_CODIGO"_s);
        if (!codigo)
            return;
        // A terminal code is the store's once; it proposes the terminal's initial number.
        codigo->setOnValidate([&con, &loja](Field& f, const QVariant& v) {
            if (v.isNull())
                return;
            const int numLoja = loja.fieldByName(u"LOJ_CODIGO"_s).asInteger();
            const int terminal = v.toInt();
            const bool existe = !primeiroValor(con,
                                               u"SELECT TER.TER_CODIGO FROM TERMINAIS TER WHERE "
                                               u"TER.LOJ_CODIGO = :LOJ_CODIGO AND TER.TER_CODIGO = :TER_CODIGO"_s,
                                               QList<QPair<QString, QVariant>>{{u"LOJ_CODIGO"_s, numLoja},
                                                                               {u"TER_CODIGO"_s, terminal}})
                                      .isEmpty();
            if (existe)
                throw ValidationError(u"TERMINAL já cadastrado"_s);
            QString recusa;
            const std::optional<int> inicial = numeroInicialTerminal(numLoja, terminal, &recusa);
            if (!inicial)
                throw ValidationError(recusa);
            f.dataset().fieldByName(u"TER_NUMINICIAL"_s).setValue(*inicial);
        });
    });
}

void replicaFator(SqlConnection& con, int fator, int plano, int forma, const QString& operacao)
{
    Transaction tx(con.attachment());
    Statement st(tx, u"EXECUTE PROCEDURE G_INC_ALT_EXC_FATORES(:FATOR, :PLANO, :FORMA, :OPERACAO)"_s);
    st.bind("FATOR", fator);
    st.bind("PLANO", plano);
    st.bind("FORMA", forma);
    st.bind("OPERACAO", operacao);
    st.execute();
    tx.commit();
}
