// The request and answer messages every fiscal family exchanges the same way: service status
// and taxpayer registry. Writers never throw; readers answer false for a missing or
// unreadable answer.
#pragma once

#include "fiscal/dfe/fscconversao.h"
#include "fiscal/dfe/viruxmlbase.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class TConsStatServ {
public:
    // `nameSpace` is the whole attribute text, such as xmlns="...".
    TConsStatServ(const QString& versao, const QString& nameSpace, const QString& tagGrupoMsg, bool gerarcUF);
    QString GerarXML() const;
    QString ObterNomeArquivo() const;  // yyyymmddhhnnss-ped-sta.xml

    TfscTipoAmbiente tpAmb = TfscTipoAmbiente::taProducao;
    int cUF = 0;
    QString Versao;
    QString NameSpace;
    QString tagGrupoMsg;
    bool GerarcUF = false;
};

class TRetConsStatServ {
public:
    explicit TRetConsStatServ(const QString& tagGrupoMsg = {}) : tagGrupoMsg(tagGrupoMsg) {}
    bool LerXml();  // reads XmlRetorno

    QString versao;
    TVIRuTipoAmbiente tpAmb = TVIRuTipoAmbiente::taProducao;
    QDateTime dhRecbto;
    int cStat = 0;
    QString xMotivo;
    int cUF = 0;
    QString verAplic;
    int tMed = 0;
    QDateTime dhRetorno;
    QString xObs;
    QString tagGrupoMsg;
    QString XmlRetorno;
};

class TConsCad {
public:
    QString GerarXML() const;  // one identification: IE, else CNPJ, else CPF

    QString UF;
    QString IE;
    QString CNPJ;
    QString CPF;
    QString Versao;
};

struct TInfCadCollectionItem {
    QString IE;
    QString CNPJ;
    QString CPF;
    QString UF;
    int cSit = 0;
    int indCredNFe = 0;
    int indCredCTe = 0;
    QString xNome;
    QString xFant;
    QString xRegApur;
    int CNAE = 0;
    QDate dIniAtiv;
    QDate dUltSit;
    QDate dBaixa;
    QString IEUnica;
    QString IEAtual;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString CEP;
};

// An owning list; an index out of range throws std::out_of_range.
template <typename Item>
class TColecaoDFe {
public:
    Item* New()
    {
        m_itens.push_back(std::make_unique<Item>());
        return m_itens.back().get();
    }
    Item* GetItem(int indice) const { return m_itens.at(std::size_t(indice)).get(); }
    void SetItem(int indice, const Item& valor) { *m_itens.at(std::size_t(indice)) = valor; }
    Item* operator[](int indice) const { return GetItem(indice); }
    int Count() const { return int(m_itens.size()); }
    void Clear() { m_itens.clear(); }

private:
    std::vector<std::unique_ptr<Item>> m_itens;
};

using TInfCadCollection = TColecaoDFe<TInfCadCollectionItem>;

class TRetConsCad {
public:
    bool LerXML();  // reads XmlRetorno; empties InfCad first

    QString versao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QString UF;
    QString IE;
    QString CNPJ;
    QString CPF;
    QDateTime dhCons;
    int cUF = 0;
    TInfCadCollection InfCad;
    QString XmlRetorno;
};
