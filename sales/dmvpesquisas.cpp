// The DAV searches of the sales form, the cash register and the delivery conference: fixed
// columns and joins, the callers' fixed fragments with bound values, an ordering from a list.
#include "sales/dmv.h"

#include "core/dialogs.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlprovider.h"
#include "data/modules/dmp.h"

using namespace Qt::StringLiterals;

namespace {

enum { kVendas, kAprovacao, kEntregas };

struct Definicao {
    const char* nome;    // cdsPesqVend ...
    const char* fonte;   // qrPesqVend ...
    const char* select;  // columns and joins
    const char* loja;    // the store, date and number columns the orderings name
    const char* data;
    const char* numero;
};

// ven_geroudaf's two letters are program constants, never values.
const Definicao kDefinicoes[] = {
    {"cdsPesqVend", "qrPesqVend",
     "SELECT V.VEN_IMP_COMPVENDA, V.VEN_IMP_ROMANEIO, S.SIT_DESCRICAO, V.LOJ_CODIGO, V.VEN_NUMERO, V.VEN_DATA, "
     "V.VEN_TOTALLIQUIDO, V.CLI_CODIGO, V.VEN_ENVIARCAIXA, V.VEN_AGUARDAFABRICA, C.CLI_DATACADASTRO, C.CLI_NOME, "
     "F.FUN_APELIDO, V.VEN_DATABAIXA, V.VEN_PAGOUPIX, COALESCE(V.VEN_FANTCLI, C.CLI_FANTASIA) AS VEN_FANTCLI, "
     "V.VEN_TIPO, CAST(IIF(COALESCE(V.SDA_NUMERO, 0) > 0, 'S', 'N') AS VARCHAR(1)) AS VEN_GEROUDAF "
     "FROM VENDAS V INNER JOIN CLIENTES C ON C.CLI_CODIGO = V.CLI_CODIGO "
     "INNER JOIN SITUACAO S ON S.SIT_CODIGO = V.SIT_CODIGO LEFT JOIN FUNCIONARIOS F ON F.FUN_CODIGO = V.FUN_CODIGO",
     "V.LOJ_CODIGO", "V.VEN_DATA", "V.VEN_NUMERO"},
    {"cdsPesqVdaa", "qrPesqVdaa",
     "SELECT S.SIT_DESCRICAO, V.LOJ_CODIGO, V.VEN_NUMERO, V.VEN_DATA, V.VEN_TOTALLIQUIDO, V.CLI_CODIGO, C.CLI_NOME, "
     "F.FUN_APELIDO, V.VEN_DATASOLAPROVACAO, V.VEN_HORASOLAPROVACAO "
     "FROM VENDAS V INNER JOIN CLIENTES C ON C.CLI_CODIGO = V.CLI_CODIGO "
     "INNER JOIN SITUACAO S ON S.SIT_CODIGO = V.SIT_CODIGO LEFT JOIN FUNCIONARIOS F ON F.FUN_CODIGO = V.FUN_CODIGO",
     "V.LOJ_CODIGO", "V.VEN_DATA", "V.VEN_NUMERO"},
    {"cdsPesqEntr", "qrPesqEntr",
     "SELECT V.LOJ_CODIGO, V.VEN_NUMERO, E.ENT_DATA, V.VEN_TOTALLIQUIDO, V.CLI_CODIGO, C.CLI_NOME, F.FUN_APELIDO, "
     "S.SIT_DESCRICAO, P.PRE_APELIDO AS PRESTADOR, A.PRE_APELIDO AS AJUDANTE, VE.VEI_MODELO "
     "FROM ENTREGAS E INNER JOIN VENDAS V ON V.VEN_NUMERO = E.VEN_NUMERO "
     "INNER JOIN CLIENTES C ON C.CLI_CODIGO = V.CLI_CODIGO INNER JOIN FUNCIONARIOS F ON F.FUN_CODIGO = V.FUN_CODIGO "
     "INNER JOIN SITUACAO S ON S.SIT_CODIGO = E.SIT_CODIGO LEFT JOIN PRESTADORES P ON P.PRE_CODIGO = E.PRE_CODIGO "
     "LEFT JOIN PRESTADORES A ON A.PRE_CODIGO = E.AJU_CODIGO LEFT JOIN VEICULOS VE ON VE.VEI_PLACA = E.VEI_PLACA",
     "V.LOJ_CODIGO", "E.ENT_DATA", "V.VEN_NUMERO"},
};

}  // namespace

Tdmv::Busca& Tdmv::busca(int qual)
{
    if (m_buscas.empty()) {
        for (const Definicao& d : kDefinicoes) {
            auto b = std::make_unique<Busca>();
            b->cds = std::make_unique<Dataset>(QLatin1String(d.nome));
            b->dsp = std::make_unique<SqlProvider>(conexao(), QLatin1String(d.fonte), QLatin1String(d.select));
            b->cds->setProvider(b->dsp.get());
            m_buscas.push_back(std::move(b));
        }
    }
    return *m_buscas[size_t(qual)];
}

Dataset& Tdmv::cdsPesqVend() { return *busca(kVendas).cds; }
Dataset& Tdmv::cdsPesqVdaa() { return *busca(kAprovacao).cds; }
Dataset& Tdmv::cdsPesqEntr() { return *busca(kEntregas).cds; }

void Tdmv::Pesquisa(bool mostraVazio, const SearchFilter& filtro, Ordem ordem)
{
    pesquisa(kVendas, mostraVazio, filtro, ordem);
}

void Tdmv::PesquisaAprovacao(bool mostraVazio, const SearchFilter& filtro, Ordem ordem)
{
    pesquisa(kAprovacao, mostraVazio, filtro, ordem);
}

void Tdmv::PesquisaEntregas(bool mostraVazio, const SearchFilter& filtro, Ordem ordem)
{
    pesquisa(kEntregas, mostraVazio, filtro, ordem);
}

void Tdmv::pesquisa(int qual, bool mostraVazio, const SearchFilter& filtro, Ordem ordem)
{
    Busca& b = busca(qual);
    const Definicao& d = kDefinicoes[qual];
    QString sql = QLatin1String(d.select);
    if (!filtro.isEmpty())
        sql += u" WHERE "_s + filtro.where();
    switch (ordem) {
    case Ordem::Nenhuma:
        break;
    case Ordem::LojaDataNumero:
        sql += u" ORDER BY %1, %2, %3"_s.arg(QLatin1String(d.loja), QLatin1String(d.data), QLatin1String(d.numero));
        break;
    case Ordem::DataNumero:
        sql += u" ORDER BY %1, %2"_s.arg(QLatin1String(d.data), QLatin1String(d.numero));
        break;
    }
    Dataset& ds = *b.cds;
    ds.disableControls();
    try {
        ds.close();
        ds.clearParams();
        b.dsp->setSql(sql);
        for (const auto& [nome, valor] : filtro.values())
            ds.setParam(nome, valor);
        ds.open();
        if (mostraVazio && ds.isEmpty())
            MostraMensagem(u"Busca sem resultado!"_s, MsgKind::Informacao);
        ds.last();
    } catch (...) {
        ds.enableControls();
        throw;
    }
    ds.enableControls();
}
