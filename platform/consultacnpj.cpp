#include "platform/consultacnpj.h"

#include "platform/httpcliente.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QString s(const QJsonObject& o, const char* membro)
{
    const QJsonValue v = o.value(QLatin1String(membro));
    if (v.isDouble())
        return QString::number(v.toInteger());
    return v.toString().trimmed();
}

QString juntaCodigo(const QString& codigo, const QString& descricao)
{
    return descricao.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + descricao;
}

}  // namespace

TVIRuConsultaCNPJ::TVIRuConsultaCNPJ() : m_http(std::make_unique<HttpCliente>())
{
    m_http->TimeOut = 15000;
    m_http->Cabecalhos = {QStringLiteral("Accept: application/json")};
}

TVIRuConsultaCNPJ::~TVIRuConsultaCNPJ() = default;

QString TVIRuConsultaCNPJ::enderecoPadrao(TVIRuCNPJProvedorWS provedor)
{
    switch (provedor) {
    case cwsBrasilAPI: return QStringLiteral("https://brasilapi.com.br/api/cnpj/v1/");
    case cwsReceitaWS: return QStringLiteral("https://receitaws.com.br/v1/cnpj/");
    case cwsCNPJWS: return QStringLiteral("https://publica.cnpj.ws/cnpj/");
    case cwsNenhum: break;
    }
    return {};
}

void TVIRuConsultaCNPJ::limpa()
{
    for (QString* p : {&EmpresaTipo, &RazaoSocial, &Fantasia, &Endereco, &Numero, &Complemento, &Bairro, &Cidade, &UF,
                       &CEP, &Situacao, &EndEletronico, &Telefone, &CNAE1, &Erro})
        p->clear();
    CNAE2.clear();
}

bool TVIRuConsultaCNPJ::Consulta(const QString& cnpj, const QString& captcha, bool removerEspacosDuplos)
{
    Q_UNUSED(captcha)
    limpa();
    static const QRegularExpression naoDigito(QStringLiteral("\\D"));
    const QString digitos = QString(cnpj).remove(naoDigito);
    if (digitos.size() != 14) {
        Erro = QStringLiteral("CNPJ inválido: informe os 14 dígitos");
        return false;
    }
    if (Provedor == cwsNenhum || EnderecoBase[Provedor].isEmpty()) {
        Erro = QStringLiteral("Nenhum provedor de consulta escolhido");
        return false;
    }
    HttpResposta r;
    try {
        // Only the digits go into the address: nothing typed can change the path.
        r = m_http->Executar(QStringLiteral("GET"), EnderecoBase[Provedor] + digitos, QByteArray());
    } catch (const UserError& e) {
        Erro = e.message();
        return false;
    }
    if (r.erroTransporte != 0) {
        Erro = QStringLiteral("Serviço de consulta indisponível: ") + r.erroTexto;
        return false;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(r.corpo);
    const QJsonObject o = doc.object();
    if (r.status < 200 || r.status >= 300 || !doc.isObject()) {
        const QString motivo = s(o, "message").isEmpty() ? s(o, "detalhes") : s(o, "message");
        Erro = QStringLiteral("CNPJ não encontrado ou serviço indisponível (HTTP %1)").arg(r.status)
               + (motivo.isEmpty() ? QString() : QStringLiteral(": ") + motivo.left(200));
        return false;
    }
    switch (Provedor) {
    case cwsBrasilAPI: {
        EmpresaTipo = s(o, "descricao_identificador_matriz_filial");
        RazaoSocial = s(o, "razao_social");
        Fantasia = s(o, "nome_fantasia");
        Endereco = (s(o, "descricao_tipo_de_logradouro") + QLatin1Char(' ') + s(o, "logradouro")).trimmed();
        Numero = s(o, "numero");
        Complemento = s(o, "complemento");
        Bairro = s(o, "bairro");
        Cidade = s(o, "municipio");
        UF = s(o, "uf");
        CEP = s(o, "cep");
        Situacao = s(o, "descricao_situacao_cadastral");
        EndEletronico = s(o, "email");
        Telefone = s(o, "ddd_telefone_1");
        CNAE1 = juntaCodigo(s(o, "cnae_fiscal"), s(o, "cnae_fiscal_descricao"));
        for (const QJsonValue& v : o.value(QStringLiteral("cnaes_secundarios")).toArray())
            if (s(v.toObject(), "codigo") != QStringLiteral("0"))
                CNAE2.append(juntaCodigo(s(v.toObject(), "codigo"), s(v.toObject(), "descricao")));
        break;
    }
    case cwsReceitaWS: {
        if (s(o, "status") == QStringLiteral("ERROR")) {
            Erro = s(o, "message").left(200);
            return false;
        }
        EmpresaTipo = s(o, "tipo");
        RazaoSocial = s(o, "nome");
        Fantasia = s(o, "fantasia");
        Endereco = s(o, "logradouro");
        Numero = s(o, "numero");
        Complemento = s(o, "complemento");
        Bairro = s(o, "bairro");
        Cidade = s(o, "municipio");
        UF = s(o, "uf");
        CEP = s(o, "cep");
        Situacao = s(o, "situacao");
        EndEletronico = s(o, "email");
        Telefone = s(o, "telefone");
        const QJsonObject principal = o.value(QStringLiteral("atividade_principal")).toArray().at(0).toObject();
        CNAE1 = juntaCodigo(s(principal, "code"), s(principal, "text"));
        for (const QJsonValue& v : o.value(QStringLiteral("atividades_secundarias")).toArray())
            CNAE2.append(juntaCodigo(s(v.toObject(), "code"), s(v.toObject(), "text")));
        break;
    }
    case cwsCNPJWS: {
        const QJsonObject e = o.value(QStringLiteral("estabelecimento")).toObject();
        RazaoSocial = s(o, "razao_social");
        EmpresaTipo = s(e, "tipo");
        Fantasia = s(e, "nome_fantasia");
        Endereco = (s(e, "tipo_logradouro") + QLatin1Char(' ') + s(e, "logradouro")).trimmed();
        Numero = s(e, "numero");
        Complemento = s(e, "complemento");
        Bairro = s(e, "bairro");
        Cidade = s(e.value(QStringLiteral("cidade")).toObject(), "nome");
        UF = s(e.value(QStringLiteral("estado")).toObject(), "sigla");
        CEP = s(e, "cep");
        Situacao = s(e, "situacao_cadastral");
        EndEletronico = s(e, "email");
        Telefone = s(e, "ddd1") + s(e, "telefone1");
        const QJsonObject principal = e.value(QStringLiteral("atividade_principal")).toObject();
        CNAE1 = juntaCodigo(s(principal, "subclasse").isEmpty() ? s(principal, "id") : s(principal, "subclasse"),
                            s(principal, "descricao"));
        for (const QJsonValue& v : e.value(QStringLiteral("atividades_secundarias")).toArray())
            CNAE2.append(juntaCodigo(s(v.toObject(), "id"), s(v.toObject(), "descricao")));
        break;
    }
    case cwsNenhum:
        break;
    }
    if (RazaoSocial.isEmpty()) {
        Erro = QStringLiteral("A resposta do serviço não traz a razão social");
        return false;
    }
    if (removerEspacosDuplos) {
        static const QRegularExpression duplos(QStringLiteral(" {2,}"));
        for (QString* p : {&RazaoSocial, &Fantasia, &Endereco, &Complemento, &Bairro, &Cidade})
            p->replace(duplos, QStringLiteral(" "));
    }
    return true;
}
