#include "registers/cadastrocnpj.h"

#include "core/dialogs.h"
#include "core/usererror.h"
#include "data/dataset/dataset.h"
#include "data/dataset/datasethelpers.h"
#include "data/dataset/register.h"
#include "registers/registrosclientes.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QString digitos(const QString& s)
{
    static const QRegularExpression naoDigito(u"\\D"_s);
    return QString(s).remove(naoDigito);
}

// A value of the answer, cut to its column.
void poeDaConsulta(Dataset& ds, const QString& campo, const QVariant& valor)
{
    Field* f = ds.findField(campo);
    if (!f)
        return;
    if (valor.typeId() == QMetaType::QString && f->size() > 0)
        f->setValue(valor.toString().left(f->size()));
    else
        f->setValue(valor);
}

// Opens the register on the code holding the CNPJ (edit) or empty with a new row (insert).
bool abreOuNovo(Register& reg, const QString& codigo)
{
    if (!codigo.isEmpty()) {
        reg.openOn(codigo.toLongLong());
        if (!reg.cds().isEmpty()) {
            reg.cds().edit();
            return false;
        }
    }
    reg.openOn(QVariant());
    reg.cds().append();
    return true;
}

bool grava(Dataset& ds, const QString& sucesso)
{
    try {
        ds.post();
    } catch (const UserError& e) {
        MostraMensagem(e.message());  // a required column: the row stays in insert or edit
        return false;
    }
    try {
        gravaRegistro(ds);
    } catch (const UserError& e) {
        CancelaAlteracoes(ds);
        MostraErroGravacao(ds, e.cause().isEmpty() ? e.message() : e.cause());
        return false;
    }
    MostraMensagem(sucesso);
    return true;
}

}  // namespace

QString telefoneCNPJ(const QString& texto, bool* celular)
{
    const QString d = digitos(texto);
    if (celular)
        *celular = d.size() == 11;
    if (d.size() != 10 && d.size() != 11)
        return {};
    return d.left(2) + u'-' + d.mid(2);
}

CadastroCNPJ::CadastroCNPJ(RegistrosDeclarados& basicos, RegistrosClientes& clientes, AmbienteCNPJ ambiente)
    : m_basicos(basicos), m_clientes(clientes), m_amb(std::move(ambiente))
{
}

bool CadastroCNPJ::perguntaECadastra(const DadosCNPJ& dados)
{
    const std::optional<QString> modelo =
        PedeTexto(u"Cadastro como"_s,
                  u"Informe o Modelo\r================\r1 - Fornecedor..\r2 - Cliente.....\r================"_s, u"1"_s);
    if (!modelo)
        return false;
    if (modelo->trimmed() == u"1"_s)
        return fornecedor(dados);
    if (modelo->trimmed() == u"2"_s)
        return cliente(dados);
    return false;
}

qint64 CadastroCNPJ::municipio(const QString& cidade)
{
    const QString achado = primeiroValor(m_clientes.conexao(),
                                         u"SELECT FIRST 1 MUN_CODIGO FROM MUNICIPIOS WHERE MUN_NOME = :MUN_NOME"_s,
                                         QList<QPair<QString, QVariant>>{{u"MUN_NOME"_s, cidade.toUpper()}});
    if (!achado.isEmpty())
        return achado.toLongLong();
    MostraMensagem(u"CIDADE: "_s + cidade + u" não encontrada na tabela do IBGE"_s);
    const std::optional<qint64> escolhido = m_amb.pesquisa ? m_amb.pesquisa(u"Muni"_s) : std::nullopt;
    if (!escolhido)
        return -1;  // closed without a choice: the field keeps its value
    return *escolhido < 1 ? m_amb.municipioLoja : *escolhido;
}

bool CadastroCNPJ::fornecedor(const DadosCNPJ& d)
{
    if (d.razaoSocial.trimmed().isEmpty())
        return false;
    Register& reg = m_basicos.registro(u"Cred"_s);
    const QString existente = primeiroValor(m_basicos.conexao(),
                                            u"SELECT FIRST 1 CRE_CODIGO FROM CREDORES WHERE CRE_CNPJ = :CNPJ"_s,
                                            QList<QPair<QString, QVariant>>{{u"CNPJ"_s, digitos(d.cnpj)}});
    Dataset& ds = reg.cds();
    const QDate hoje = m_amb.dataServidor ? m_amb.dataServidor() : QDate::currentDate();
    try {
        const bool novo = abreOuNovo(reg, existente);
        poeDaConsulta(ds, u"CRE_TIPO"_s, u"F"_s);
        if (novo) {
            poeDaConsulta(ds, u"CRE_SITUACAO"_s, u"A"_s);
            poeDaConsulta(ds, u"CRE_DATACADASTRO"_s, hoje);
        }
        poeDaConsulta(ds, u"CRE_DATAALTERACAO"_s, hoje);
        poeDaConsulta(ds, u"CRE_NOME"_s, d.razaoSocial);
        poeDaConsulta(ds, u"CRE_FANTASIA"_s, d.fantasia);
        if (novo)
            poeDaConsulta(ds, u"CRE_CNPJ"_s, digitos(d.cnpj));
        const QString cep = digitos(d.cep);
        poeDaConsulta(ds, u"CRE_CEP"_s, cep.isEmpty() ? u"60000000"_s : cep);
        poeDaConsulta(ds, u"CRE_NUMERO"_s, d.numero.left(6));
        poeDaConsulta(ds, u"CRE_COMPL_ENDERECO"_s, d.complemento);
        poeDaConsulta(ds, u"CRE_ENDERECO"_s, d.endereco.trimmed().isEmpty() ? u"S/E"_s : d.endereco);
        poeDaConsulta(ds, u"CRE_BAIRRO"_s, d.bairro);
        if (const qint64 mun = municipio(d.cidade); mun >= 0)
            poeDaConsulta(ds, u"MUN_CODIGO"_s, mun);
        poeDaConsulta(ds, u"CRE_UF"_s, d.uf.trimmed().isEmpty() ? m_amb.ufLoja : d.uf);
        if (!d.ie.trimmed().isEmpty())
            poeDaConsulta(ds, u"CRE_CGF"_s, d.ie.trimmed());
        if (!d.email.trimmed().isEmpty())
            poeDaConsulta(ds, u"CRE_EMAIL"_s, d.email.trimmed());
        bool celular = false;
        if (const QString fone = telefoneCNPJ(d.telefone, &celular); !fone.isEmpty())
            poeDaConsulta(ds, celular ? u"CRE_CELULAR"_s : u"CRE_FONE"_s, fone);
        return grava(ds, novo ? u"FORNECEDOR cadastrado com sucesso!"_s : u"FORNECEDOR atualizado com sucesso!"_s);
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        return false;
    }
}

bool CadastroCNPJ::cliente(const DadosCNPJ& d)
{
    if (d.razaoSocial.trimmed().isEmpty())
        return false;
    Register& reg = m_clientes.registro(u"Clie"_s);
    const QString existente = primeiroValor(m_clientes.conexao(),
                                            u"SELECT FIRST 1 CLI_CODIGO FROM CLIENTES WHERE CLI_CPF_CNPJ = :CNPJ"_s,
                                            QList<QPair<QString, QVariant>>{{u"CNPJ"_s, digitos(d.cnpj)}});
    Dataset& ds = reg.cds();
    const QDate hoje = m_amb.dataServidor ? m_amb.dataServidor() : QDate::currentDate();
    try {
        const bool novo = abreOuNovo(reg, existente);
        poeDaConsulta(ds, u"CLI_TIPO"_s, u"J"_s);
        if (novo) {
            poeDaConsulta(ds, u"CLI_SITUACAO"_s, u"A"_s);
            poeDaConsulta(ds, u"CLI_DATACADASTRO"_s, hoje);
        }
        poeDaConsulta(ds, u"CLI_DATAALTERACAO"_s, hoje);
        poeDaConsulta(ds, u"CLI_NOME"_s, d.razaoSocial);
        poeDaConsulta(ds, u"CLI_FANTASIA"_s, d.fantasia);
        if (novo)
            poeDaConsulta(ds, u"CLI_CPF_CNPJ"_s, digitos(d.cnpj));
        const QString cep = digitos(d.cep);
        poeDaConsulta(ds, u"CLI_CEP"_s, cep.isEmpty() ? QVariant() : QVariant(cep));
        poeDaConsulta(ds, u"CLI_NUMERO"_s, d.numero.left(6));
        poeDaConsulta(ds, u"CLI_COMPL_ENDERECO"_s, d.complemento);
        poeDaConsulta(ds, u"CLI_ENDERECO"_s, d.endereco);
        poeDaConsulta(ds, u"CLI_BAIRRO"_s, d.bairro);
        if (!d.email.trimmed().isEmpty())
            poeDaConsulta(ds, u"CLI_EMAIL"_s, d.email.trimmed());
        bool celular = false;
        if (const QString fone = telefoneCNPJ(d.telefone, &celular); !fone.isEmpty())
            poeDaConsulta(ds, celular ? u"CLI_CELULAR"_s : u"CLI_FONE"_s, fone);
        if (novo) {
            for (const QString& c : {u"CLI_ESPECIAL"_s, u"CLI_SPC"_s, u"CLI_BLOQUEIO"_s, u"CLI_LN"_s, u"CLI_SERASA"_s})
                poeDaConsulta(ds, c, u"N"_s);
            poeDaConsulta(ds, u"CLI_CARTACOBRANCA"_s, u"S"_s);
            poeDaConsulta(ds, u"CLI_CONCEITO"_s, u"C"_s);
            poeDaConsulta(ds, u"CLI_SEXO"_s, u"F"_s);
            poeDaConsulta(ds, u"CLI_VEIOLOJA"_s, u"B"_s);
            for (const QString& c : {u"CLI_RENDA"_s, u"CLI_OUTRASRENDAS"_s, u"CLI_VRALUGUEL"_s, u"CLI_LIMITE"_s,
                                     u"CLI_VLRCREDITO"_s, u"CLI_TEMPOTRAB"_s})
                poeDaConsulta(ds, c, 0);
            poeDaConsulta(ds, u"CLI_TEMPO"_s, u"0"_s);
        }
        poeDaConsulta(ds, u"LOJ_CODIGO"_s, m_amb.loja);
        if (const qint64 mun = municipio(d.cidade); mun >= 0)
            poeDaConsulta(ds, u"MUN_CODIGO"_s, mun);
        poeDaConsulta(ds, u"CLI_UF"_s, d.uf);
        poeDaConsulta(ds, u"USU_CODIGO"_s, m_amb.usuario);
        poeDaConsulta(ds, u"PAI_CODIGO"_s, 1058);
        if (novo)
            poeDaConsulta(ds, u"CLI_PRECO"_s, m_amb.tabelaPreco.isEmpty() ? QVariant() : QVariant(m_amb.tabelaPreco));
        if (!d.ie.trimmed().isEmpty())
            poeDaConsulta(ds, u"CLI_IDENTIDADE"_s, d.ie.trimmed());
        return grava(ds, novo ? u"CLIENTE cadastrado com sucesso!"_s : u"CLIENTE atualizado com sucesso!"_s);
    } catch (const UserError& e) {
        MostraMensagem(e.message());
        return false;
    }
}
