// The rules of the cash movement with its destination and standard histories, the cash day,
// customers' cheque accounts, boleto models, consignment payment lines, receipts, visit
// reschedules, and the DAV received at the till with its details and instalment values.
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/dataset/sqlconnection.h"
#include "data/modules/dma.h"
#include "finance/dmr.h"
#include "finance/regrasreceber.h"

using namespace Qt::StringLiterals;
using namespace regras;

namespace {

// The history a withdrawal or supply of cash (form 1), cheque at sight (2) or post-dated cheque
// (3) gets by its destination.
QString historicoPadrao(QChar destino, bool debito, int forma)
{
    static const char* const textos[3][2][3] = {
        {{"SANGRIA DINH P/ TESOURARIA", "SANGRIA CH. A VISTA P/ TESOURARIA", "SANGRIA CH. PRE P/ TESOURARIA"},
         {"SUPRIMENTO DINH P/ TESOURARIA", "SUPRIMENTO CH. A VISTA P/ TESOURARIA", "SUPRIMENTO CH. PRE P/ TESOURARIA"}},
        {{"SANGRIA DINH P/ DEPOSITO", "SANGRIA CH. A VISTA P/ DEPOSITO", "SANGRIA CH. PRE P/ DEPOSITO"},
         {"SUPRIMENTO DINH P/ DEPOSITO", "SUPRIMENTO CH. A VISTA P/ DEPOSITO", "SUPRIMENTO CH. PRE P/ DEPOSITO"}},
        {{"SANGRIA DINHEIRO", "SANGRIA CH. A VISTA", "SANGRIA CH. PRE-DATADO"},
         {"SUPRIMENTO DINHEIRO", "SUPRIMENTO CH. A VISTA", "SUPRIMENTO CH. PRE-DATADO"}},
    };
    const int d = destino == u'T' ? 0 : destino == u'B' ? 1 : 2;
    return QString::fromLatin1(textos[d][debito ? 0 : 1][forma - 1]);
}

QVariant daLista(const char* lista, const char* chave, const QVariant& codigo, const char* coluna)
{
    Dataset& l = dma().cache(QString::fromLatin1(lista));
    return l.lookup(QString::fromLatin1(chave), {codigo}, QString::fromLatin1(coluna));
}

}  // namespace

void regrasCaixa(Tdmr& dm, Dataset& ds)
{
    confere(dm, ds, "USU_CODIGO",
            lista("cdsUsua", "USU_CODIGO", "USUÁRIO não cadastrado", {{u"USU_APELIDO"_s, u"USU_APELIDO"_s}}));
    confere(dm, ds, "LOJ_CODIGO", lista("cdsLoja", "LOJ_CODIGO", "LOJA não cadastrada"));
    confere(dm, ds, "FPG_CODIGO", lista("cdsForm", "FPG_CODIGO", "FORMA DE PAGAMENTO não cadastrada"));
    confere(dm, ds, "BAN_CONTA", lista("cdsBanc", "BAN_CONTA", "CONTA BANCÁRIA não cadastrada"));
    auto centro = validador(dm, lista("cdsCent", "CEN_CODIGO", "CENTRO DE CUSTO não cadastrado ou inativo"));
    depois(ds, "CEN_CODIGO", [centro](Field& f, const QVariant& v) {
        centro(f, v);
        if (v.isNull())
            return;
        Dataset& d = f.dataset();
        const QVariant conta = daLista("cdsCent", "CEN_CODIGO", v, "BAN_CONTA");
        const QVariant destino = daLista("cdsCent", "CEN_CODIGO", v, "CEN_DESTINOFINANCEIRO");
        if (!conta.isNull() && !conta.toString().trimmed().isEmpty()) {
            d.fieldByName(u"BAN_CONTA"_s).setValue(conta);
            d.fieldByName(u"CXA_DESTINO"_s).setValue(u"B"_s);
        } else if (!destino.isNull()) {
            d.fieldByName(u"CXA_DESTINO"_s).setValue(destino);
        }
    });
    depois(ds, "CXA_DESTINO", [](Field& f, const QVariant& v) {
        if (v.isNull())
            return;
        const QString texto = v.toString();
        const QChar letra = texto.isEmpty() ? QChar() : texto.at(0);
        if (letra != u'T' && letra != u'B' && letra != u'O')
            throw ValidationError(u"DESTIDO inválido"_s);
        Dataset& d = f.dataset();
        const int forma = d.fieldByName(u"FPG_CODIGO"_s).asInteger();
        if (forma < 1 || forma > 3)
            return;
        d.fieldByName(u"CXA_HISTORICO"_s)
            .setValue(historicoPadrao(letra, d.fieldByName(u"CXA_TIPO"_s).asString() == u"D"_s, forma));
    });
}

void regrasCaixaDiario(Tdmr& dm, Dataset& ds)
{
    confere(dm, ds, "LOJ_CODIGO", lista("cdsLoja", "LOJ_CODIGO", "Loja não Cadastrada"));
    confere(dm, ds, "USU_CODIGO", lista("cdsUsua", "USU_CODIGO", "Usuário não Cadastrado"));
}

void regrasContaCheque(Tdmr& dm, Dataset& ds)
{
    Tdmr* m = &dm;
    depois(ds, "CBA_CONTA", [m](Field& f, const QVariant& v) {
        if (v.isNull() || f.dataset().state() != Dataset::State::Insert)
            return;
        if (ExisteRegistro(m->conexao(), u"SELECT 1 FROM CONTAS_BANC WHERE CBA_CONTA = :CBA_CONTA"_s,
                           {{u"CBA_CONTA"_s, v.toString()}}))
            throw ValidationError(u"CONTA já cadastrada"_s);
    });
}

void regrasModeloBoleto(Tdmr& dm, Dataset& ds)
{
    confere(dm, ds, "LOJ_CODIGO", lista("cdsLoja", "LOJ_CODIGO", "LOJA não cadastrada"));
    confere(dm, ds, "BAN_CONTA", lista("cdsBanc", "BAN_CONTA", "CONTA BANCÁRIA não cadastrada"));
}

void regrasConsignacao(Tdmr& dm, Dataset& ds)
{
    confere(dm, ds, "FPG_CODIGO", lista("cdsForm", "FPG_CODIGO", "Forma de Pagamento não cadastrado"));
    confere(dm, ds, "CBA_CONTA",
            consulta("SELECT CBA_TITULAR FROM CONTAS_BANC WHERE CBA_CONTA = :CODIGO", "CONTA não cadastrada",
                     {{u"CBA_TITULAR"_s, u"CBA_TITULAR"_s}}));
    confere(dm, ds, "BAN_CONTA", lista("cdsBanc", "BAN_CONTA", "Conta Bancária não cadastrada"));
}

void regrasRecibo(Tdmr& dm, Dataset& ds)
{
    confere(dm, ds, "LOJ_CODIGO", lista("cdsLoja", "LOJ_CODIGO", "LOJA não cadastrada"));
    confere(dm, ds, "CLI_CODIGO",
            consulta("SELECT CLI_NOME FROM CLIENTES WHERE CLI_CODIGO = :CODIGO", "CLIENTE não cadastrado",
                     {{u"REC_NOME"_s, u"CLI_NOME"_s}}));
}

void regrasRemarcacao(Tdmr& dm, Dataset& ds)
{
    auto cliente = validador(dm, 
        consulta("SELECT CLI_NOME, CLI_FANTASIA, CLI_ENDERECO, CLI_BAIRRO, MUN_CODIGO, CLI_FONE, CLI_RENDA, "
                 "CLI_CPF_CNPJ, CLI_NUMERO FROM CLIENTES WHERE CLI_CODIGO = :CODIGO",
                 "CLIENTE Não Cadastrado",
                 {{u"CLI_NOME"_s, u"CLI_NOME"_s}, {u"CLI_FANTASIA"_s, u"CLI_FANTASIA"_s},
                  {u"CLI_ENDERECO"_s, u"CLI_ENDERECO"_s}, {u"CLI_BAIRRO"_s, u"CLI_BAIRRO"_s},
                  {u"MUN_CODIGO"_s, u"MUN_CODIGO"_s}, {u"CLI_FONE"_s, u"CLI_FONE"_s}, {u"CLI_RENDA"_s, u"CLI_RENDA"_s},
                  {u"CLI_CPF_CNPJ"_s, u"CLI_CPF_CNPJ"_s}, {u"CLI_NUMERO"_s, u"CLI_NUMERO"_s}}));
    Tdmr* m = &dm;
    depois(ds, "CLI_CODIGO", [cliente, m](Field& f, const QVariant& v) {
        cliente(f, v);
        if (v.isNull())
            return;
        // The DAV of the customer's first open title, when there is one.
        QVariant venda;
        withTransaction(m->conexao(), [&](Transaction& tx) {
            Statement st(tx, u"SELECT REC.VEN_NUMERO FROM CONTASRECEBER REC "
                             u"INNER JOIN FORMASPAG FPG ON FPG.FPG_CODIGO = REC.FPG_CODIGO "
                             u"WHERE REC.CLI_CODIGO = :CLI_CODIGO AND REC.REC_SITUACAO = 'A' "
                             u"ORDER BY REC.REC_DATAVENC, REC.REC_NUMERO"_s);
            st.bind(u"CLI_CODIGO"_s, DbValue(v.toLongLong()));
            st.execute();
            if (st.fetch())
                venda = st.value(0);
            st.close();
        });
        if (venda.isValid())
            f.dataset().fieldByName(u"VEN_NUMERO"_s).setValue(venda);
    });
    confere(dm, ds, "PRE_CODIGO", lista("cdsPres", "PRE_CODIGO", "COBRADOR Não Cadastrado"));
    confere(dm, ds, "LOJ_CODIGO", lista("cdsLoja", "LOJ_CODIGO", "LOJA não cadastrada"));
}

void regrasVenda(Tdmr& dm, Dataset& ds)
{
    // A cancelled DAV leaves its details open exactly when it holds a row.
    Tdmr* m = &dm;
    ds.afterCancel = [m](Dataset& venda) {
        for (Dataset* d : {&m->cdsItve(), &m->cdsSegu(), &m->cdsLchv(), &m->cdsCons()}) {
            if (venda.isEmpty())
                d->close();
            else if (!d->active())
                d->open();
        }
    };
}

void regrasDetalheVenda(Tdmr& dm, Dataset& ds)
{
    // The DAV and its details are cancelled together.
    Tdmr* m = &dm;
    ds.afterCancel = [m](Dataset&) {
        Dataset& venda = m->cdsVend();
        if (venda.state() == Dataset::State::Edit || venda.state() == Dataset::State::Insert)
            venda.cancel();
    };
    if (ds.objectName() == u"cdsLchv"_s) {
        confere(dm, ds, "FPG_CODIGO", lista("cdsForm", "FPG_CODIGO", "FORMA DE PAGAMENTO não cadastrada"));
        depois(ds, "CBA_CONTA",
               validador(dm, CodeCheck::byColumn(u"CONTAS_BANC"_s, u"CBA_CONTA"_s, u"CBA_TITULAR"_s, u"CBA_TITULAR"_s,
                                                 u"CONTA BANCÁRIA não cadastrada"_s)));
    }
}

// Instalment value of each of the DAV's five plans: plan 99 is one instalment, a plan above 100
// has its own count in the plan list, a lower code is the count itself.
QVariant valorParcela(const Dataset& d, int plano, std::optional<Currency>* totalComAcrescimo)
{
    const Currency liquido = d.fieldByName(u"VEN_TOTALLIQUIDO"_s).asCurrency();
    if (d.fieldByName(u"VEN_TOTALLIQUIDO"_s).isNull() || liquido <= Currency())
        return QVariant();
    const Currency total = d.fieldByName(u"VEN_TOTALPP%1"_s.arg(plano)).asCurrency();
    const int codigo = d.fieldByName(u"PP%1_CODIGO"_s.arg(plano)).asInteger();
    if (total <= Currency() || codigo <= 0)
        return QVariant::fromValue(Currency());
    qint64 n = codigo;
    if (codigo == 99) {
        n = 1;
    } else if (codigo > 100 && Tdma::exists() && dma().cache(u"cdsPlan"_s).active()) {
        const QVariant parcelas = dma().cache(u"cdsPlan"_s).lookup(u"PLP_CODIGO"_s, {codigo}, u"PLP_PARCELAS"_s);
        if (!dma().cache(u"cdsPlan"_s).lookup(u"PLP_CODIGO"_s, {codigo}, u"PLP_CODIGO"_s).isNull())
            n = parcelas.toLongLong();
    }
    if (n <= 0)
        return QVariant::fromValue(Currency());
    const Currency parcela = total / n;
    if (totalComAcrescimo)
        *totalComAcrescimo = parcela * n;
    return QVariant::fromValue(parcela);
}
