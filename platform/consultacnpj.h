// A company's registry data by its CNPJ from one of the public web services. The answers are
// untrusted text: the callers cut them to their columns and bind them as values. The services'
// base addresses are settings (tests point them at a local server).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class HttpCliente;

enum TVIRuCNPJProvedorWS { cwsNenhum = 0, cwsBrasilAPI = 1, cwsReceitaWS = 2, cwsCNPJWS = 3 };

class TVIRuConsultaCNPJ {
public:
    TVIRuConsultaCNPJ();
    ~TVIRuConsultaCNPJ();
    TVIRuConsultaCNPJ(const TVIRuConsultaCNPJ&) = delete;
    TVIRuConsultaCNPJ& operator=(const TVIRuConsultaCNPJ&) = delete;

    static QString enderecoPadrao(TVIRuCNPJProvedorWS provedor);

    TVIRuCNPJProvedorWS Provedor = cwsReceitaWS;
    QString EnderecoBase[4] = {QString(), enderecoPadrao(cwsBrasilAPI), enderecoPadrao(cwsReceitaWS),
                               enderecoPadrao(cwsCNPJWS)};
    QString ProxyPorta = QStringLiteral("8080");
    bool PesquisarIBGE = false;

    // True with the answer's properties filled; false with `Erro` saying why (the properties
    // are then empty). Mask characters of the CNPJ are ignored.
    bool Consulta(const QString& cnpj, const QString& captcha = QString(), bool removerEspacosDuplos = false);
    QString Erro;

    QString EmpresaTipo, RazaoSocial, Fantasia, Endereco, Numero, Complemento, Bairro, Cidade, UF, CEP, Situacao,
        EndEletronico, Telefone, CNAE1;
    QStringList CNAE2;

private:
    void limpa();
    std::unique_ptr<HttpCliente> m_http;
};
