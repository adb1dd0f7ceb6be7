// The DAV header's own checks: customer, CPF/CNPJ, seller, store, sale type and entry form. The
// plain code checks (manager, supervisor, intermediary, carrier, guarantor, factors, prescriber's
// state) are declared with the header (RegistrosVendas).
#include "sales/dmv.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/statement.h"
#include "data/modules/dma.h"
#include "sales/registrosvendas.h"


using namespace Qt::StringLiterals;

namespace {

// The customer columns the header takes over when a customer is chosen.
const char* const kCopiasCliente[] = {
    "CLI_NOME", "CLI_FANTASIA", "CLI_ENDERECO", "CLI_NUMERO", "CLI_BAIRRO", "CLI_CEP", "MUN_CODIGO", "CLI_UF",
    "CLI_FONE", "CLI_FAX", "CLI_CELULAR", "CLI_CPF_CNPJ", "CLI_VIZ1", "CLI_VIZ2", "CLI_PONTOREF", "CLI_IDENTIDADE",
    "CLI_SPC", "CLI_LN", "CLI_BLOQUEIO", "CLI_CCC", "CLI_COMPL_ENDERECO", "CLI_RENDA", "CLI_OUTRASRENDAS", "CLI_MAE",
    "CLI_PAI", "CLI_LIMITE", "CLI_VLRCREDITO", "CLI_PRECO", "CLI_LIMITE_PARCELA", "CLI_DATANASC", "CLI_PERCACRESC",
    "CLI_PERCDESC", "CLI_SITUACAO", "CLI_ESPECIAL", "CLI_CARTACOBRANCA", "CLI_TIPOCAD", "CLI_TABFPGVENDA",
    "CLI_ORGAOID", "CLI_ORGAOUFID", "CLI_CELULAR2", "CLI_SEXO"};

const char kTiposVenda[] = "SIELUGRCDATFPB";

bool livre(const QVariantMap& usuario) { return usuario.value(u"USU_LIVRE"_s).toString() == QLatin1String("S"); }

}  // namespace

void Tdmv::ligaCabecalho(Dataset& vend)
{
    vend.fieldByName(u"CLI_CODIGO"_s).setOnValidate([this](Field& f, const QVariant& x) { validaCliente(f, x); });
    vend.fieldByName(u"VEN_CPFCNPJ"_s).setOnValidate([this](Field&, const QVariant& x) { validaCpfCnpj(x); });
    vend.fieldByName(u"FUN_CODIGO"_s).setOnValidate([this](Field&, const QVariant& x) { validaVendedor(x); });
    vend.fieldByName(u"LOJ_CODIGO"_s).setOnValidate([this](Field&, const QVariant& x) { validaLoja(x); });
    vend.fieldByName(u"VEN_TIPO"_s).setOnValidate([this](Field&, const QVariant& x) { validaTipo(x); });
    vend.fieldByName(u"FEN_CODIGO"_s).setOnValidate([this](Field&, const QVariant& x) { validaFormaEntrada(x); });
    const auto flag = [](const Field&, const QVariant& x) {
        const QString s = x.toString();
        if (s == QLatin1String("S"))
            return u"SIM"_s;
        if (s == QLatin1String("N"))
            return u"NÃO"_s;
        if (s == QLatin1String("C"))
            return u"CRÉDITO"_s;
        if (s == QLatin1String("D"))
            return u"DÉBITO"_s;
        if (s == QLatin1String("O"))
            return u"OUTROS"_s;
        return QString();
    };
    vend.fieldByName(u"VEN_IMP_ROMANEIO"_s).setOnGetText(flag);
    vend.fieldByName(u"VEN_SISTEMA"_s).setOnGetText(flag);
}

void Tdmv::validaCliente(Field& f, const QVariant& x)
{
    if (x.isNull())
        return;
    const int codigo = x.toInt();
    const auto cliente = umaLinha(u"SELECT * FROM CLIENTES WHERE CLI_CODIGO = :CLI_CODIGO"_s,
                                  {{u"CLI_CODIGO"_s, codigo}});
    if (!cliente)
        throw ValidationError(u"CLIENTE não cadastrado"_s);
    const QVariantMap& cli = *cliente;
    for (const char* coluna : kCopiasCliente)
        set(QLatin1String(coluna), cli.value(QLatin1String(coluna)));
    set(u"VEN_CELCLI"_s, cli.value(u"CLI_CELULAR"_s));
    set(u"VEN_FANTCLI"_s, cli.value(u"CLI_FANTASIA"_s));
    set(u"VEN_PERCDESCFINANCEIRO"_s, cli.value(u"CLI_PERCDESCFINANCEIRO"_s));
    if (cli.value(u"FIA_CODIGO"_s).toInt() > 0)
        set(u"FIA_CODIGO"_s, cli.value(u"FIA_CODIGO"_s));
    set(u"VEN_PRECO"_s, perfilLogado(u"loj_perfil114"_s) == QLatin1String("2") ? QVariant(perfilLogado(u"loj_perfil5"_s))
                                                                               : cli.value(u"CLI_PRECO"_s));

    // The update reminder: customer 1 never gets it; a customer never changed has age 0.
    const QDate alteracao = cli.value(u"CLI_DATAALTERACAO"_s).toDate();
    const qint64 idade = alteracao.isValid() ? alteracao.daysTo(hoje()) : 0;
    const QVariant dias = valorPerfil(228);
    const Currency limite = dias.isNull() ? Currency() : dias.value<Currency>();
    if (limite > Currency() && limite <= Currency::fromUnits(idade) && codigo > 1) {
        if (PerguntaConfirmacao(u"Atualiza Cadastro Agora? Data Última Atualização: "_s
                                    + alteracao.toString(u"dd/MM/yyyy"_s),
                                MsgKind::Confirmacao, 3, 1) == MsgAnswer::Sim
            && abreCadastroCliente)
            abreCadastroCliente(codigo);
    }

    const QString vendedorPadrao = perfil(157);
    const int vendedorCliente = cli.value(u"FUN_CODIGO"_s).toInt();
    const int funcionarioUsuario = m_dma->sessao().user.value(u"FUN_CODIGO"_s).toInt();
    if (vendedorPadrao == QLatin1String("2") && vendedorCliente > 0)
        set(u"FUN_CODIGO"_s, vendedorCliente);
    else if (vendedorPadrao == QLatin1String("3") && funcionarioUsuario > 0)
        set(u"FUN_CODIGO"_s, funcionarioUsuario);

    if (cli.value(u"CLI_CCC"_s).toString() == QLatin1String("S")) {
        const auto saldo = umaLinha(u"SELECT COALESCE(SUM(IIF(CCC_TIPO = 'C', CCC_VALOR, 0)), 0) "
                                    u"- COALESCE(SUM(IIF(CCC_TIPO = 'D', CCC_VALOR, 0)), 0) AS SALDO "
                                    u"FROM CCC WHERE CLI_CODIGO = :CLI_CODIGO"_s,
                                    {{u"CLI_CODIGO"_s, codigo}});
        const Currency s = saldo ? saldo->value(u"SALDO"_s).value<Currency>() : Currency();
        const Currency lim = c(u"CLI_LIMITE"_s);
        QString texto;
        if (s >= Currency())
            texto = u"Vlr. Credor Atual...: "_s + FormataValor(s) + u"\rVlr em Limite.......: "_s + FormataValor(lim)
                    + u"\rVlr. Disp. p/ Compra: "_s + FormataValor(lim + s);
        else
            texto = u"Vlr. Devedor Atual..: "_s + FormataValor(-s) + u"\rVlr em Limite.......: "_s + FormataValor(lim)
                    + u"\rVlr. Disp. p/ Compra: "_s + FormataValor(lim <= Currency() ? Currency() : lim + s);
        MostraMensagem(texto, MsgKind::Informacao);
    }

    Dataset& vend = f.dataset();
    if (vend.state() != Dataset::State::Edit)
        return;
    if (perfil(419) == QLatin1String("S")) {
        // The line discounts by plan and form leave the header discount of the new customer.
        m_dma->lDesconto = true;
        m_dma->lRecalculando = true;
        try {
            Currency linhas;
            for (int n = 1; n <= 5; ++n)
                linhas += c(u"VEN_TOTALDESC%1"_s.arg(n));
            set(u"VEN_TOTALDESC"_s, QVariant::fromValue(c(u"VEN_TOTALDESC"_s) - linhas));
            const Currency bruto = c(u"VEN_TOTALBRUTO"_s);
            set(u"VEN_PERCDESC"_s,
                QVariant::fromValue(bruto.isZero() ? Currency() : c(u"VEN_TOTALDESC"_s) / bruto * Currency(100)));
            set(u"VEN_TOTALLIQUIDO"_s, QVariant::fromValue(bruto - c(u"VEN_TOTALDESC"_s)));
        } catch (...) {
            m_dma->lDesconto = false;
            m_dma->lRecalculando = false;
            throw;
        }
        m_dma->lDesconto = false;
        m_dma->lRecalculando = false;
    }
    for (int n = 1; n <= 5; ++n) {
        const QString i = QString::number(n);
        set(u"FP"_s + i + u"_CODIGO"_s, QVariant());
        set(u"PP"_s + i + u"_CODIGO"_s, QVariant());
        set(u"VEN_TOTALPP"_s + i, QVariant::fromValue(Currency()));
        set(u"VEN_TOTALPPA"_s + i, QVariant::fromValue(Currency()));
        set(u"VEN_DATABASE"_s + i, QVariant());
    }
}

void Tdmv::validaCpfCnpj(const QVariant& x)
{
    const QString texto = x.toString().trimmed();
    if (texto.size() != 11 && texto.size() != 14)
        return;
    m_dma->cCpfCnpjDav = texto;
    const auto cliente = umaLinha(u"SELECT CLI_CODIGO FROM CLIENTES WHERE CLI_CPF_CNPJ = :CPF"_s,
                                  {{u"CPF"_s, texto}});
    if (!cliente) {
        MostraMensagem(u"Cliente Não Cadastrado."_s, MsgKind::Informacao);
        return;
    }
    set(u"CLI_CODIGO"_s, cliente->value(u"CLI_CODIGO"_s));
}

void Tdmv::validaVendedor(const QVariant& x)
{
    if (x.isNull() || x.toInt() <= 0)
        return;
    Dataset& funcionarios = lista(u"cdsFunc"_s);
    const QVariantList chave{x.toInt()};
    auto coluna = [&](const QString& nome) {
        return funcionarios.findField(nome) ? funcionarios.lookup(u"FUN_CODIGO"_s, chave, nome) : QVariant();
    };
    if (coluna(u"FUN_CODIGO"_s).isNull())
        throw ValidationError(u"VENDEDOR não cadastrado"_s);
    const QString tipo = v(u"VEN_TIPO"_s).toString();
    if (tipo == QLatin1String("O") || tipo == QLatin1String("G") || tipo == QLatin1String("L")
        || tipo == QLatin1String("C"))
        return;
    const QString venda = coluna(u"FUN_VENDA"_s).toString().trimmed();
    set(u"VEN_TIPO"_s, venda.isEmpty() ? u"I"_s : venda);

    const QVariantMap& usuario = m_dma->sessao().user;
    const int lojaUsuario = usuario.contains(u"LOJ_CODIGO"_s) ? usuario.value(u"LOJ_CODIGO"_s).toInt()
                                                               : m_dma->sessao().loja;
    const int lojaVendedor = coluna(u"LOJ_CODIGO"_s).toInt();
    if (!livre(usuario))
        set(u"LOJ_CODIGO"_s, lojaUsuario);
    else
        set(u"LOJ_CODIGO"_s, lojaVendedor >= 1 ? lojaVendedor : lojaUsuario);

    if (perfil(265) == QLatin1String("1")) {
        const QVariant comissaoLoja =
            lista(u"cdsLoja"_s).lookup(u"LOJ_CODIGO"_s, {v(u"LOJ_CODIGO"_s).toInt()}, u"LOJ_PERCCOMISSAO"_s);
        const Currency porLoja = comissaoLoja.isNull() ? Currency() : comissaoLoja.value<Currency>();
        set(u"FUN_COMISSAO"_s, porLoja > Currency() ? QVariant::fromValue(porLoja) : coluna(u"FUN_COMISSAO"_s));
        if (coluna(u"GER_CODIGO"_s).toInt() > 0)
            set(u"GER_CODIGO"_s, coluna(u"GER_CODIGO"_s));
    }
    if (perfil(363) == QLatin1String("S") && !livre(usuario) && lojaVendedor != v(u"LOJ_CODIGO"_s).toInt())
        throw ValidationError(u"VENDEDOR não pertence a esta loja"_s);
}

void Tdmv::validaLoja(const QVariant& x)
{
    if (x.isNull())
        return;
    if (lista(u"cdsLoja"_s).lookup(u"LOJ_CODIGO"_s, {x.toInt()}, u"LOJ_CODIGO"_s).isNull())
        throw ValidationError(u"LOJA não cadastrada"_s);
    const QVariantMap& usuario = m_dma->sessao().user;
    const QString modo = usuario.value(u"USU_LIVRE"_s).toString().trimmed();
    const int lojaUsuario = usuario.contains(u"LOJ_CODIGO"_s) ? usuario.value(u"LOJ_CODIGO"_s).toInt()
                                                               : m_dma->sessao().loja;
    if ((modo.isEmpty() || modo == QLatin1String("N")) && x.toInt() != lojaUsuario)
        throw ValidationError(u"LOJA estabelecida no DAV difere da loja do usuário/vendedor"_s);
}

void Tdmv::validaTipo(const QVariant& x)
{
    if (x.isNull())
        return;
    const QString tipo = x.toString();
    if (tipo.size() != 1 || !QString::fromLatin1(kTiposVenda).contains(tipo))
        throw ValidationError(u"Tipo de Venda Inválida! valores válidos (S,I,E,L,U,G,R,C,D,A,T,F,P)"_s);
}

void Tdmv::validaFormaEntrada(const QVariant& x)
{
    if (x.isNull())
        return;
    for (int n = 1; n <= 5; ++n) {
        set(u"FP%1_CODIGO"_s.arg(n), QVariant());
        set(u"PP%1_CODIGO"_s.arg(n), QVariant());
    }
}
