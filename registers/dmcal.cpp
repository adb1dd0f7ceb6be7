#include "registers/dmcal.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/dataset/sqlprovider.h"
#include "data/dmcon.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dmb.h"
#include "data/modules/dmp.h"
#include "data/modules/dmp2.h"
#include "data/modules/registrosbasicos.h"
#include "data/search/sqlfilter.h"

using namespace Qt::StringLiterals;

namespace dmcal {
namespace {

using namespace declaracoes;

const QString kData = u"99/99/9999;1;_"_s;
const QString kHora = u"99:99:99;1;_"_s;
const QString kValor = u"###,##0.00"_s;

const char kSqlCalc[] =
    "SELECT C.*, T.TOP_DESCRICAO, A.APL_DESCRICAO, F.FAT_DESCRICAO, CL.CLI_NOME, CL.CLI_FANTASIA, CL.CLI_ENDERECO, "
    "CL.CLI_NUMERO, CL.CLI_BAIRRO, CL.CLI_CEP, CL.CLI_UF, CL.CLI_FONE, CL.CLI_CELULAR, CL.CLI_CELULAR2, CL.CLI_CONTATO, "
    "CL.CLI_EMAIL, CL.CLI_CPF_CNPJ, CL.OPT_CODIGO1, CL.OPT_CODIGO2, CL.CLI_BLOQUEIO, CL.CLI_LN, CL.CLI_SERASA, CL.CLI_SPC, "
    "CL.CLI_SITUACAO, CL.CLI_CONCEITO, CL.CLI_QTDPONTOS, "
    "CAST(COALESCE(CL.CLI_QTDPONTOS, 0) * COALESCE(L.LOJ_VALORPONTO, 0) AS NUMERIC(18,2)) AS CLI_TOTPONTUACAO, "
    "CL.CLI_OBS, M.MUN_NOME, G.GPL_DESCRICAO, R.ROT_NOME "
    "FROM CALLCENTER C INNER JOIN CLIENTES CL ON CL.CLI_CODIGO = C.CLI_CODIGO "
    "LEFT JOIN MUNICIPIOS M ON M.MUN_CODIGO = CL.MUN_CODIGO "
    "LEFT JOIN LOJAS L ON L.LOJ_CODIGO = CL.LOJ_CODIGO "
    "LEFT JOIN TOPICOS T ON T.TOP_CODIGO = C.TOP_CODIGO "
    "LEFT JOIN APLICACOES A ON A.APL_CODIGO = C.APL_CODIGO "
    "LEFT JOIN GRUPOSLOJAS G ON G.GPL_CODIGO = CL.GPL_CODIGO "
    "LEFT JOIN FORMASATENDIMENTOS F ON F.FAT_CODIGO = C.FAT_CODIGO "
    "LEFT JOIN ROTAS R ON R.ROT_CODIGO = CL.ROT_CODIGO "
    "WHERE C.CAL_NUMERO = :CAL_NUMERO ORDER BY C.CAL_DATA";

const char kSqlCdem[] =
    "SELECT D.*, C.CLI_NOME, C.CLI_FANTASIA, C.CLI_FONE, C.CLI_CELULAR, C.CLI_CONTATO, T.TOP_DESCRICAO "
    "FROM CONTROLEDEMANDAS D INNER JOIN CLIENTES C ON C.CLI_CODIGO = D.CLI_CODIGO "
    "LEFT JOIN TOPICOS T ON T.TOP_CODIGO = D.TOP_CODIGO WHERE D.CDE_NUMERO = :CDE_NUMERO";

const char kSqlItcd[] =
    "SELECT I.*, A.APL_DESCRICAO FROM CONTROLEDEMANDASITENS I INNER JOIN APLICACOES A ON A.APL_CODIGO = I.APL_CODIGO "
    "WHERE I.CDE_NUMERO = :CDE_NUMERO ORDER BY I.ICD_NUMERO";

// The customer as an attendance shows it; a customer without a city is still found.
const char kSqlInfoClie[] =
    "SELECT C.CLI_NOME, C.CLI_FANTASIA, C.CLI_FONE, C.CLI_CELULAR, C.CLI_CELULAR2, C.CLI_BLOQUEIO, C.CLI_LN, "
    "C.CLI_SERASA, C.CLI_SPC, M.MUN_NOME, C.CLI_CPF_CNPJ, G.GPL_DESCRICAO, C.OPT_CODIGO1, C.OPT_CODIGO2, C.CLI_BAIRRO, "
    "C.CLI_CONTATO, C.CLI_SITUACAO, C.CLI_QTDPONTOS, C.CLI_CONCEITO, C.CLI_UF, C.CLI_EMAIL, C.CLI_OBS, R.ROT_NOME "
    "FROM CLIENTES C LEFT JOIN MUNICIPIOS M ON M.MUN_CODIGO = C.MUN_CODIGO "
    "LEFT JOIN GRUPOSLOJAS G ON G.GPL_CODIGO = C.GPL_CODIGO LEFT JOIN ROTAS R ON R.ROT_CODIGO = C.ROT_CODIGO "
    "WHERE C.CLI_CODIGO = :CODIGO";

const char kSqlInfoTopi[] =
    "SELECT T.TOP_DESCRICAO, M.APL_CODIGO FROM TOPICOS T LEFT JOIN MODULOSSISTEMA M ON M.MDS_CODIGO = T.MDS_CODIGO "
    "WHERE T.TOP_CODIGO = :CODIGO";

const char kSqlVend[] =
    "SELECT V.CLI_CODIGO, V.VEN_NUMERO, V.SIT_CODIGO, V.VEN_DATA, V.VEN_HORA, V.LOJ_CODIGO, L.LOJ_NOMEABR, "
    "F.FUN_APELIDO, S.SIT_DESCRICAO, V.VEN_DTPREVISAOENT, V.VEN_DTPREVISAOMON FROM VENDAS V "
    "INNER JOIN FUNCIONARIOS F ON F.FUN_CODIGO = V.FUN_CODIGO INNER JOIN LOJAS L ON L.LOJ_CODIGO = V.LOJ_CODIGO "
    "INNER JOIN SITUACAO S ON S.SIT_CODIGO = V.SIT_CODIGO WHERE V.CLI_CODIGO = :CLI_CODIGO "
    "ORDER BY V.VEN_DATA, V.VEN_NUMERO";

const char kSqlPass[] =
    "SELECT P.PAS_NUMERO, P.LOJ_CODIGO, P.PAS_DATA, P.PAS_HORA, P.PAS_DATAPREVISAO, P.VEN_NUMERO, P.PAS_DATAVENDA, "
    "A.ASS_NOME, L.LOJ_NOMEABR, S.SIT_DESCRICAO FROM PED_ASSISTENCIAS P "
    "LEFT JOIN ASSISTENCIAS A ON A.ASS_CODIGO = P.ASS_CODIGO LEFT JOIN SITUACAO S ON S.SIT_CODIGO = P.SIT_CODIGO "
    "LEFT JOIN LOJAS L ON L.LOJ_CODIGO = P.LOJ_CODIGO WHERE P.CLI_CODIGO = :CLI_CODIGO ORDER BY P.PAS_DATA, P.PAS_NUMERO";

// Overdue by more days than parameter 374 of the title's own store; a store without it lists none.
const char kSqlRece[] =
    "SELECT R.REC_NUMERO, R.REC_DOC, R.REC_DATAVENC, R.REC_DATALANC, R.REC_VALOR, R.LOJ_CODIGO, L.LOJ_NOMEABR, "
    "CAST(CURRENT_DATE - R.REC_DATAVENC AS INTEGER) AS REC_DIAS FROM CONTASRECEBER R "
    "INNER JOIN LOJAS L ON L.LOJ_CODIGO = R.LOJ_CODIGO "
    "INNER JOIN CONFIG_PERFIL_LOJAS P ON P.LOJ_CODIGO = R.LOJ_CODIGO AND P.PFL_CODIGO = 374 "
    "WHERE R.CLI_CODIGO = :CLI_CODIGO AND R.REC_SITUACAO = 'A' AND R.REC_DATAVENC < CURRENT_DATE "
    "AND CURRENT_DATE - R.REC_DATAVENC > COALESCE(P.CPL_VALOR, 0) ORDER BY R.LOJ_CODIGO, R.REC_DATAVENC";

struct ListagemSql {
    TdmCal::Listagem qual;
    const char* nome;
    const char* select;  // conditions go after WHERE
    const char* resto;   // grouping and order
};

const ListagemSql kListagens[] = {
    {TdmCal::Listagem::Calc01, "cdsCalc01",
     "SELECT CAL.*, CLI.CLI_NOME, CLI.CLI_FANTASIA, CLI.CLI_FONE, CLI.CLI_CELULAR, USU.USU_APELIDO FROM CALLCENTER CAL "
     "INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = CAL.CLI_CODIGO LEFT JOIN USUARIOS USU ON USU.USU_CODIGO = CAL.USU_CODIGO",
     " ORDER BY CAL.CAL_DATA, CAL.CAL_NUMERO"},
    {TdmCal::Listagem::Calc02, "cdsCalc02",
     "SELECT CAL.USU_CODIGO AS CODIGO, CAST(USU.USU_APELIDO AS VARCHAR(60)) AS DESCRICAO, COUNT(*) AS QTDATD, "
     "COUNT(DISTINCT CAL.CAL_DATA) AS QTDDIA FROM CALLCENTER CAL LEFT JOIN USUARIOS USU ON USU.USU_CODIGO = CAL.USU_CODIGO",
     " GROUP BY 1, 2 ORDER BY 2"},
    {TdmCal::Listagem::Calc03, "cdsCalc03",
     "SELECT G.GPL_CODIGO AS CODIGOG, G.GPL_DESCRICAO AS DESCRICAOG, CLI.CLI_CODIGO AS CODIGOI, "
     "CLI.CLI_NOME AS DESCRICAOI, COUNT(*) AS QTDATD FROM CALLCENTER CAL "
     "INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = CAL.CLI_CODIGO INNER JOIN GRUPOSLOJAS G ON G.GPL_CODIGO = CLI.GPL_CODIGO",
     " GROUP BY 1, 2, 3, 4 ORDER BY 2, 4"},
    {TdmCal::Listagem::Cdem01, "cdsCdem01",
     "SELECT D.*, L.LOJ_NOMEABR, USU.USU_APELIDO, CLI.CLI_NOME, CLI.CLI_FANTASIA, CLI.CLI_FONE, CLI.CLI_CELULAR, "
     "T.TOP_DESCRICAO, I.ICD_NUMERO, I.FUN_CODIGO, F.FUN_NOME, I.APL_CODIGO, A.APL_DESCRICAO, I.ICD_STATUS, "
     "I.ICD_SITUACAO, I.ICD_DTINICIO, I.ICD_DTTERMINO, I.ICD_DTPREVISAO, I.ICD_TOTAL FROM CONTROLEDEMANDAS D "
     "INNER JOIN CLIENTES CLI ON CLI.CLI_CODIGO = D.CLI_CODIGO LEFT JOIN LOJAS L ON L.LOJ_CODIGO = D.LOJ_CODIGO "
     "LEFT JOIN USUARIOS USU ON USU.USU_CODIGO = D.USU_CODIGO LEFT JOIN TOPICOS T ON T.TOP_CODIGO = D.TOP_CODIGO "
     "LEFT JOIN CONTROLEDEMANDASITENS I ON I.CDE_NUMERO = D.CDE_NUMERO "
     "LEFT JOIN FUNCIONARIOS F ON F.FUN_CODIGO = I.FUN_CODIGO LEFT JOIN APLICACOES A ON A.APL_CODIGO = I.APL_CODIGO",
     " ORDER BY D.CDE_NUMERO, I.ICD_NUMERO"},
};

// The customer columns an attendance takes when its customer is chosen.
const char* const kCopiasCliente[] = {
    "CLI_NOME", "CLI_FANTASIA", "CLI_CPF_CNPJ", "CLI_BAIRRO", "MUN_NOME", "CLI_FONE", "CLI_CELULAR", "CLI_CELULAR2",
    "OPT_CODIGO1", "OPT_CODIGO2", "CLI_BLOQUEIO", "CLI_QTDPONTOS", "CLI_LN", "CLI_SPC", "CLI_SERASA", "CLI_SITUACAO",
    "CLI_CONCEITO", "CLI_UF", "CLI_EMAIL", "CLI_OBS", "ROT_NOME", "GPL_DESCRICAO"};

Pares copias(std::initializer_list<const char*> nomes)
{
    Pares p;
    for (const char* n : nomes)
        p.append({QString::fromLatin1(n), QString::fromLatin1(n)});
    return p;
}

}  // namespace
}  // namespace dmcal


// One code check of the module: where the code is looked up, its message, what it fills, and
// what follows a code found.
struct TdmCal::ValidacaoCodigo {
    QString stem;     // the register
    QString detalhe;  // empty: the register's own record
    QString campo;
    CodeCheck check;
    std::function<void(Field&, const QVariant&)> depois = {};
};

class TdmCal::Registros : public RegistrosDeclarados {
public:
    Registros(TdmCal& dono, SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto)
        : RegistrosDeclarados(con, std::move(listas), std::move(contexto)), m_dono(dono)
    {
        declara(RegisterDeclaration(u"Calc"_s, u"CALLCENTER"_s, u"CAL_NUMERO"_s)
                    .generator(u"GEN_NUMEROCAL"_s)
                    .keepsCodigoRetorno()
                    .select(QString::fromLatin1(dmcal::kSqlCalc))
                    .field(u"CAL_NUMERO"_s, u"Protocolo"_s).required().readOnly()
                    .field(u"CLI_CODIGO"_s, u"Cliente"_s).required()
                    .field(u"USU_CODIGO"_s, u"Usuário"_s).required()
                    .field(u"CAL_DATA"_s, u"Data"_s).required().mask(dmcal::kData)
                    .field(u"CAL_HORA"_s, u"Hora"_s).required().mask(dmcal::kHora)
                    .field(u"CAL_STATUS"_s, u"Status"_s).required()
                    .choices({{u"P"_s, u"PENDENTE"_s}, {u"C"_s, u"CANCELADO"_s}, {u"F"_s, u"FINALIZADO"_s}})
                    .field(u"CAL_DATAPROXLIGACAO"_s, u"Próxima Ligação"_s).mask(dmcal::kData)
                    .field(u"CAL_HORAPROXLIGACAO"_s, u"Hora Próxima Ligação"_s).mask(dmcal::kHora)
                    .field(u"CAL_DATABAIXA"_s, u"Data Baixa"_s).mask(dmcal::kData)
                    .field(u"CAL_HORABAIXA"_s, u"Hora Baixa"_s).mask(dmcal::kHora)
                    .field(u"FAT_CODIGO"_s, u"Forma de Atendimento"_s).required());
        declara(RegisterDeclaration(u"Cdem"_s, u"CONTROLEDEMANDAS"_s, u"CDE_NUMERO"_s)
                    .generator(u"GEN_NUMEROCDE"_s)
                    .keepsCodigoRetorno()
                    .select(QString::fromLatin1(dmcal::kSqlCdem))
                    .detail(declaracoes::detalhe(u"Itcd"_s, u"CONTROLEDEMANDASITENS"_s, u"CDE_NUMERO;ICD_NUMERO"_s,
                                    QString::fromLatin1(dmcal::kSqlItcd), u"GEN_NUMEROICD"_s))
                    .detailField(u"ICD_NUMERO"_s, u"Item"_s).required()
                    .detailField(u"APL_CODIGO"_s, u"Aplicação"_s).required()
                    .detailField(u"FUN_CODIGO"_s, u"Profissional"_s)
                    .detailField(u"ICD_PRECO"_s, u"Preço"_s).mask(dmcal::kValor)
                    .detailField(u"ICD_TOTAL"_s, u"Total"_s).mask(dmcal::kValor)
                    .detailField(u"ICD_DTINICIO"_s, u"Início"_s).mask(dmcal::kData)
                    .detailField(u"ICD_DTTERMINO"_s, u"Término"_s).mask(dmcal::kData)
                    .detailField(u"ICD_DTPREVISAO"_s, u"Previsão"_s).mask(dmcal::kData)
                    .detailField(u"ICD_HRINICIO"_s, u"Hora Início"_s).mask(dmcal::kHora)
                    .detailField(u"ICD_HRTERMINO"_s, u"Hora Término"_s).mask(dmcal::kHora)
                    .field(u"CDE_NUMERO"_s, u"Número"_s).required().readOnly()
                    .field(u"SIT_CODIGO"_s, u"Situação"_s).required()
                    .field(u"LOJ_CODIGO"_s, u"Loja"_s).required()
                    .field(u"CLI_CODIGO"_s, u"Cliente"_s).required()
                    .field(u"USU_CODIGO"_s, u"Usuario"_s).required()
                    .field(u"CDE_DATA"_s, u"Data"_s).required().mask(dmcal::kData)
                    .field(u"CDE_HORA"_s, u"Hora"_s).mask(dmcal::kHora)
                    .field(u"CDE_TOTAL"_s, u"Total"_s).mask(dmcal::kValor));
    }

protected:
    void regras(const QString& stem, Register& reg) override
    {
        SqlConnection* con = &conexao();
        Register::ListResolver listas = [this](const QString& nome) -> Dataset& { return lista(nome); };
        for (const ValidacaoCodigo& v : m_dono.validacoes()) {
            if (v.stem != stem)
                continue;
            const QString detalhe = v.detalhe;
            Field::Validate checa = codeValidator(v.check, con, listas);
            auto depois = v.depois;
            Register* r = &reg;
            aoAbrir(reg, [r, detalhe, campo = v.campo, checa, depois](Dataset& master) {
                Dataset& ds = detalhe.isEmpty() ? master : r->detail(detalhe);
                if (Field* f = ds.findField(campo))
                    f->setOnValidate([checa, depois](Field& field, const QVariant& valor) {
                        checa(field, valor);
                        if (depois && !valor.isNull())
                            depois(field, valor);
                    });
            });
        }
        if (stem == u"Cdem"_s) {
            Register* r = &reg;
            aoAbrir(reg, [r](Dataset& cdem) {
                // The database keeps the totals from the items; the record never writes them.
                for (const char* total : {"CDE_TOTAL", "CDE_QTDITENS", "CDE_QTDHORAS"}) {
                    if (Field* f = cdem.findField(QString::fromLatin1(total)))
                        f->setProviderFlags(0);
                }
                Dataset& itcd = r->detail(u"Itcd"_s);
                for (const char* nome : {"ICD_QTDE", "ICD_PRECO"}) {
                    const QString campo = QString::fromLatin1(nome);
                    if (Field* f = itcd.findField(campo))
                        f->setOnValidate([campo](Field& field, const QVariant& valor) {
                            CalcularTotalItem(field.dataset(), campo, valor);
                        });
                }
            });
        }
    }

private:
    static void CalcularTotalItem(Dataset& itcd, const QString& campo, const QVariant& valor)
    {
        const auto lido = [&](const QString& nome) {
            if (nome == campo)
                return currencyOf(valor);
            return itcd.fieldByName(nome).asCurrency();
        };
        itcd.fieldByName(u"ICD_TOTAL"_s)
            .setValue(QVariant::fromValue(totalItem(lido(u"ICD_QTDE"_s), lido(u"ICD_PRECO"_s))));
    }

    TdmCal& m_dono;
};

struct TdmCal::Consulta {
    std::unique_ptr<SqlProvider> provider;
    std::unique_ptr<Dataset> dataset;
};

TdmCal::TdmCal(QObject* owner) : QObject(owner) {}

TdmCal::TdmCal(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto,
               RegistrosDeclarados& basicos, QObject* owner)
    : QObject(owner), m_con(&con), m_basicos(&basicos),
      m_registros(std::make_unique<Registros>(*this, con, std::move(listas), std::move(contexto)))
{
}

TdmCal::~TdmCal() = default;

RegistrosDeclarados& TdmCal::registros()
{
    // Built on first use: the login's lists exist only after this module is created.
    if (!m_registros) {
        m_con = &dmCon().conexao();
        m_registros = std::make_unique<Registros>(*this, *m_con, listasDoLogin(), contextoDoLogin());
    }
    return *m_registros;
}

Register& TdmCal::registro(const QString& stem)
{
    return registros().registro(stem);
}

Register& TdmCal::registroFata()
{
    return m_basicos ? m_basicos->registro(u"Frma"_s) : dmb().registros().registro(u"Frma"_s);
}

QList<TdmCal::ValidacaoCodigo> TdmCal::validacoes()
{
    SqlConnection* con = &registros().conexao();
    const CodeCheck topico = CodeCheck::byQuery(QString::fromLatin1(dmcal::kSqlInfoTopi), u"TÓPICO não cadastrado"_s,
                                                dmcal::copias({"TOP_DESCRICAO"}));
    const CodeCheck aplicacao = CodeCheck::byQuery(u"SELECT APL_DESCRICAO FROM APLICACOES WHERE APL_CODIGO = :CODIGO"_s,
                                                   u"APLICAÇÃO não cadastrada"_s, dmcal::copias({"APL_DESCRICAO"}));
    declaracoes::Pares cliente;
    for (const char* n : dmcal::kCopiasCliente)
        cliente.append({QString::fromLatin1(n), QString::fromLatin1(n)});
    return {
        {u"Calc"_s, {}, u"CLI_CODIGO"_s,
         CodeCheck::byQuery(QString::fromLatin1(dmcal::kSqlInfoClie), u"CLIENTE não cadastrado"_s, cliente),
         [this](Field& f, const QVariant& v) { validaClienteAtendimento(f.dataset(), v); }},
        {u"Calc"_s, {}, u"TOP_CODIGO"_s, topico,
         [con](Field& f, const QVariant& v) {
             // A topic whose module names an application brings it along.
             const QString apl = primeiroValor(*con, QString::fromLatin1(dmcal::kSqlInfoTopi).replace(
                                                         u"T.TOP_DESCRICAO, "_s, QString()), v);
             if (apl.toLongLong() > 0)
                 f.dataset().fieldByName(u"APL_CODIGO"_s).setValue(apl.toLongLong());
         }},
        {u"Calc"_s, {}, u"APL_CODIGO"_s, aplicacao},
        {u"Calc"_s, {}, u"FAT_CODIGO"_s,
         CodeCheck::byQuery(u"SELECT FAT_DESCRICAO FROM FORMASATENDIMENTOS WHERE FAT_CODIGO = :CODIGO"_s,
                            u"FORMAS DE ATENDIMENTO não cadastrada"_s, dmcal::copias({"FAT_DESCRICAO"}))},
        {u"Cdem"_s, {}, u"CLI_CODIGO"_s,
         CodeCheck::byQuery(QString::fromLatin1(dmcal::kSqlInfoClie), u"CLIENTE não cadastrado"_s,
                            dmcal::copias({"CLI_NOME", "CLI_FANTASIA", "CLI_FONE", "CLI_CELULAR", "CLI_CONTATO"}))},
        {u"Cdem"_s, {}, u"LOJ_CODIGO"_s, declaracoes::naLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJA não cadastrada"_s)},
        {u"Cdem"_s, {}, u"TOP_CODIGO"_s, topico},
        {u"Cdem"_s, u"Itcd"_s, u"APL_CODIGO"_s, aplicacao},
        {u"Cdem"_s, u"Itcd"_s, u"FUN_CODIGO"_s,
         declaracoes::naLista(u"cdsFunc"_s, u"FUN_CODIGO"_s, u"Profissional não cadastrado"_s).zeroIsEmpty()},
    };
}

void TdmCal::validaClienteAtendimento(Dataset& calc, const QVariant& codigo)
{
    const auto sim = [&](const char* campo) { return calc.fieldByName(QString::fromLatin1(campo)).asString() == u"S"_s; };
    const bool bloqueado = sim("CLI_LN") || sim("CLI_BLOQUEIO") || sim("CLI_SPC") || sim("CLI_SERASA")
                           || calc.fieldByName(u"CLI_SITUACAO"_s).asString() == u"I"_s;
    calc.fieldByName(u"CAL_BLOQUEADO"_s).setValue(bloqueado ? u"S"_s : u"N"_s);

    lAtrasoAcimaLimite = false;
    RegistrosDeclarados& r = registros();
    const int loja = r.contexto().lojaLogada ? r.contexto().lojaLogada() : 0;
    const QVariant valor = r.lista(u"cdsCplo"_s).lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {loja, 390}, u"CPL_VALOR"_s);
    const Currency limite = currencyOf(valor);
    Dataset& rece = cdsRece(codigo.toLongLong());
    if (!rece.isEmpty() && limite > Currency()) {
        for (rece.first(); !rece.eof(); rece.next()) {
            if (Currency::fromUnits(rece.fieldByName(u"REC_DIAS"_s).asInteger()) >= limite)
                lAtrasoAcimaLimite = true;
        }
        rece.first();
    }
    if (!bloqueado && lAtrasoAcimaLimite)
        calc.fieldByName(u"CAL_BLOQUEADO"_s).setValue(u"S"_s);

    if (r.perfilLoja(144) == u"S"_s) {
        const QString titulos = FormataInteiro(rece.recordCount());
        if (calc.fieldByName(u"CAL_BLOQUEADO"_s).asString() != u"S"_s) {
            if (!rece.isEmpty())
                MostraMensagem(u"Possui Título(s) Vencido(s). Qtd de Título(s): "_s + titulos, MsgKind::Informacao);
        } else {
            MostraMensagem(QStringList{u"Situação do Cliente"_s, QString(15, u'='), u"Bloqueado: S"_s,
                                       u"SPC: "_s + calc.fieldByName(u"CLI_SPC"_s).asString(),
                                       u"SERASA: "_s + calc.fieldByName(u"CLI_SERASA"_s).asString(),
                                       u"Tít. Vencido(s): "_s + titulos}
                               .join(u'\r'),
                           MsgKind::Informacao);
        }
    }
    cdsVend(codigo.toLongLong());
    cdsPass(codigo.toLongLong());
    if (pesquisaRecentes) {
        pesquisaRecentes(codigo.toLongLong());
    } else if (Tdmp2::exists()) {
        dmp2().PesquisaCallCenter(SearchFilter().add(u"CAL.CLI_CODIGO = :CLIENTE"_s, u"CLIENTE"_s, codigo), 10, true);
    }
}

Dataset& TdmCal::consulta(const QString& nome, const QString& sql, const QList<QPair<QString, QVariant>>& valores)
{
    registros();
    auto& c = m_consultas[nome];
    if (!c) {
        c = std::make_shared<Consulta>();
        c->provider = std::make_unique<SqlProvider>(*m_con, u"qr"_s + nome.mid(3), sql, QString());
        c->dataset = std::make_unique<Dataset>(nome);
        c->dataset->setProvider(c->provider.get());
    }
    Dataset& ds = *c->dataset;
    ds.close();
    ds.clearParams();
    c->provider->setSql(sql);
    for (const auto& [param, valor] : valores)
        ds.setParam(param, valor);
    ds.open();
    ds.first();
    return ds;
}

Dataset* TdmCal::painel(const QString& nome) const
{
    const auto c = m_consultas.value(nome);
    return c ? c->dataset.get() : nullptr;
}

Dataset& TdmCal::cdsVend(qint64 cliente)
{
    return consulta(u"cdsVend"_s, QString::fromLatin1(dmcal::kSqlVend), {{u"CLI_CODIGO"_s, cliente}});
}

Dataset& TdmCal::cdsPass(qint64 cliente)
{
    return consulta(u"cdsPass"_s, QString::fromLatin1(dmcal::kSqlPass), {{u"CLI_CODIGO"_s, cliente}});
}

Dataset& TdmCal::cdsRece(qint64 cliente)
{
    Dataset& ds = consulta(u"cdsRece"_s, QString::fromLatin1(dmcal::kSqlRece), {{u"CLI_CODIGO"_s, cliente}});
    if (Field* f = ds.findField(u"REC_VALOR"_s))
        f->setDisplayFormat(dmcal::kValor);
    return ds;
}

Dataset& TdmCal::abreListagem(Listagem qual, const SqlFilter& condicoes)
{
    for (const dmcal::ListagemSql& l : dmcal::kListagens) {
        if (l.qual != qual)
            continue;
        QString sql = QString::fromUtf8(l.select);
        if (!condicoes.isEmpty())
            sql += u" WHERE "_s + condicoes.joined(u" AND "_s);
        sql += QString::fromUtf8(l.resto);
        Dataset& ds = consulta(QString::fromLatin1(l.nome), sql, condicoes.values());
        if (Field* f = ds.findField(u"QTDATD"_s))
            f->setDisplayFormat(u"###,##0"_s);
        return ds;
    }
    throw DatasetError(u"listagem inexistente"_s);
}

QString TdmCal::textoStatus(const QString& codigo)
{
    return Tdmp2::textoSituacao(codigo);
}

Currency TdmCal::totalItem(Currency qtde, Currency preco)
{
    // The product of two four-place values has eight places: back to four, ties to the even digit.
    const __int128 produto = static_cast<__int128>(qtde.raw()) * preco.raw();
    const __int128 escala = Currency::kScale;
    __int128 q = produto / escala;
    const __int128 resto = produto % escala;
    const __int128 dobro = (resto < 0 ? -resto : resto) * 2;
    if (dobro > escala || (dobro == escala && (q % 2 != 0)))
        q += produto < 0 ? -1 : 1;
    return Currency::fromRaw(static_cast<qint64>(q));
}

QString TdmCal::aplicacao(SqlConnection& con, qint64 aplCodigo)
{
    return primeiroValor(con, QString::fromLatin1(kAplicacao), aplCodigo);
}

TdmCal::Modulo TdmCal::modulo(SqlConnection& con, qint64 mdsCodigo)
{
    Transaction tx(con.attachment(), TxOptions::readOnlyCommitted());
    Statement q(tx, QString::fromLatin1(kModuloComAplicacao));
    q.bind(QStringLiteral("CODIGO"), DbValue(mdsCodigo));
    q.execute();
    Modulo m;
    if (!q.fetch())
        return m;
    m.found = true;
    m.descricao = q.asString(0);
    m.aplCodigo = q.value(1);
    m.aplDescricao = q.asString(2);
    return m;
}
