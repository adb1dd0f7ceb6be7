
#include "finance/boleto/boletotexto.h"
#include "finance/boleto/eviruboleto.h"
#include "finance/boleto/virubanco.h"
#include "finance/boleto/virubancoamazonia.h"
#include "finance/boleto/virubancoathenabradesco.h"
#include "finance/boleto/virubancobocombbm.h"
#include "finance/boleto/virubancobradesco.h"
#include "finance/boleto/virubancobanese.h"
#include "finance/boleto/virubancobanestes.h"
#include "finance/boleto/virubancobanrisul.h"
#include "finance/boleto/virubancoalfa.h"
#include "finance/boleto/virubancoathenabradesco.h"
#include "finance/boleto/virubancobocombbm.h"
#include "finance/boleto/virubancobradesco.h"
#include "finance/boleto/virubancobradescomoneyplus.h"
#include "finance/boleto/virubancobrasil.h"
#include "finance/boleto/virubancobrasilsicoob.h"
#include "finance/boleto/virubancobs2.h"
#include "finance/boleto/virubancobtgpactual.h"
#include "finance/boleto/virubancobrb.h"
#include "finance/boleto/virubancoc6.h"
#include "finance/boleto/virubancopefisa.h"
#include "finance/boleto/virubancocaixa.h"
#include "finance/boleto/virubancocaixasicob.h"
#include "finance/boleto/virubanconordeste.h"
#include "finance/boleto/virubancoitau.h"
#include "finance/boleto/virubancomercantil.h"
#include "finance/boleto/virubancocora.h"
#include "finance/boleto/virubancodaycoval.h"
#include "finance/boleto/virubancoindustrialbrasil.h"
#include "finance/boleto/virubancointer.h"
#include "finance/boleto/virubancofibra.h"
#include "finance/boleto/virubancoitau.h"
#include "finance/boleto/virubancooriginal.h"
#include "finance/boleto/virubancopensebank.h"
#include "finance/boleto/virubancopine.h"
#include "finance/boleto/virubancoqitechscd.h"
#include "finance/boleto/virubancorendimento.h"
#include "finance/boleto/virubancosantander.h"
#include "finance/boleto/virubancosicoob.h"
#include "finance/boleto/virubancosicredi.h"
#include "finance/boleto/virubancosofisaitau.h"
#include "finance/boleto/virubancosofisasantander.h"
#include "finance/boleto/virubancovotorantim.h"
#include "finance/boleto/virubancouy3.h"
#include "finance/boleto/virubancouniprime.h"
#include "finance/boleto/virubancosisprime.h"
#include "finance/boleto/virubancocresolscrs.h"
#include "finance/boleto/virubancocresol.h"
#include "finance/boleto/virubancobradescosicoob.h"
#include "finance/boleto/virubancounicredrs.h"
#include "finance/boleto/virubancounicredsc.h"
#include "finance/boleto/virubancounicredes.h"
#include "finance/boleto/virubancosulcredi.h"
#include "finance/boleto/virubancobic.h"
#include "finance/boleto/virubancohsbc.h"
#include "finance/boleto/virubancosafrabradesco.h"
#include "finance/boleto/virubancocitibank.h"
#include "finance/boleto/virubancosafra.h"
#include "finance/boleto/virubancoabcbrasil.h"
#include "finance/boleto/virubancoailos.h"
#include "finance/boleto/virubancocredisis.h"
#include "finance/boleto/viruboleto.h"

std::unique_ptr<TVIRuBancoClass> CriarBancoClass(TVIRuTipoCobranca tipo, TVIRuBanco& owner)
{
    switch (tipo) {
    case TVIRuTipoCobranca::cobBancoDoBrasil:
    case TVIRuTipoCobranca::cobBancoDoBrasilAPI:
    case TVIRuTipoCobranca::cobBancoDoBrasilWS:
        return std::make_unique<TVIRuBancoBrasil>(owner);
    case TVIRuTipoCobranca::cobPenseBankAPI:
        return std::make_unique<TVIRuBancoPenseBank>(owner);
    case TVIRuTipoCobranca::cobItau:
        return std::make_unique<TVIRuBancoItau>(owner);
    case TVIRuTipoCobranca::cobBancoSofisaItau:
        return std::make_unique<TVIRuBancoSofisaItau>(owner);
    case TVIRuTipoCobranca::cobBradesco:
        return std::make_unique<TVIRuBancoBradesco>(owner);
    case TVIRuTipoCobranca::cobBancoAthenaBradesco:
        return std::make_unique<TVIRuBancoAthenaBradesco>(owner);
    case TVIRuTipoCobranca::cobBancoQITechSCD:
        return std::make_unique<TVIRuBancoQITechSCD>(owner);
    case TVIRuTipoCobranca::cobBancoUY3:
        return std::make_unique<TVIRuBancoUY3>(owner);
    case TVIRuTipoCobranca::cobBancoBocomBBM:
        return std::make_unique<TVIRuBancoBocomBBM>(owner);
    case TVIRuTipoCobranca::cobUniprime: return std::make_unique<TVIRuBancoUniprime>(owner);
    case TVIRuTipoCobranca::cobBancoSisprime: case TVIRuTipoCobranca::cobUniprimeNortePR: return std::make_unique<TVIRuBancoSisprime>(owner);
    case TVIRuTipoCobranca::cobBancoCresolSCRS: return std::make_unique<TVIRuBancoCresolSCRS>(owner);
    case TVIRuTipoCobranca::cobBancoCresol: return std::make_unique<TVIRuBancoCresol>(owner);
    case TVIRuTipoCobranca::cobBradescoSICOOB: return std::make_unique<TVIRuBancoBradescoSICOOB>(owner);
    case TVIRuTipoCobranca::cobUnicredRS: return std::make_unique<TVIRuBancoUnicredRS>(owner);
    case TVIRuTipoCobranca::cobUnicredSC: return std::make_unique<TVIRuBancoUnicredSC>(owner);
    case TVIRuTipoCobranca::cobUnicredES: return std::make_unique<TVIRuBancoUnicredES>(owner);
    case TVIRuTipoCobranca::cobBancoSulcredi: return std::make_unique<TVIRuBancoSulcredi>(owner);
    case TVIRuTipoCobranca::cobBicBanco: return std::make_unique<TVIRuBancoBic>(owner);
    case TVIRuTipoCobranca::cobHSBC: return std::make_unique<TVIRuBancoHSBC>(owner);
    case TVIRuTipoCobranca::cobSafraBradesco: return std::make_unique<TVIRuBancoSafraBradesco>(owner);
    case TVIRuTipoCobranca::cobCitiBank: return std::make_unique<TVIRuBancoCitiBank>(owner);
    case TVIRuTipoCobranca::cobBancoSafra: return std::make_unique<TVIRuBancoSafra>(owner);
    case TVIRuTipoCobranca::cobBancoABCBrasil: return std::make_unique<TVIRuBancoABCBrasil>(owner);
    case TVIRuTipoCobranca::cobBancoAilos: case TVIRuTipoCobranca::cobBancoCECRED: return std::make_unique<TVIRuBancoAilos>(owner);
    case TVIRuTipoCobranca::cobCrediSIS: return std::make_unique<TVIRuBancoCredisis>(owner);
    case TVIRuTipoCobranca::cobSantander:
        return std::make_unique<TVIRuBancoSantander>(owner);
    case TVIRuTipoCobranca::cobBancoSofisaSantander:
        return std::make_unique<TVIRuBancoSofisaSantander>(owner);
    case TVIRuTipoCobranca::cobCaixaEconomica:
        return std::make_unique<TVIRuCaixaEconomica>(owner);
    case TVIRuTipoCobranca::cobCaixaSicob:
        return std::make_unique<TVIRuCaixaEconomicaSICOB>(owner);
    case TVIRuTipoCobranca::cobBRB:
        return std::make_unique<TVIRuBancoBRB>(owner);
    case TVIRuTipoCobranca::cobSicred: return std::make_unique<TVIRuBancoSicredi>(owner);
    case TVIRuTipoCobranca::cobBancoDoBrasilSICOOB: return std::make_unique<TVIRuBancoBrasilSICOOB>(owner);
    case TVIRuTipoCobranca::cobBancoob: case TVIRuTipoCobranca::cobBancoSicoob: return std::make_unique<TVIRuBancoSicoob>(owner);
    case TVIRuTipoCobranca::cobBanrisul: return std::make_unique<TVIRuBanrisul>(owner);
    case TVIRuTipoCobranca::cobBanese: return std::make_unique<TVIRuBancoBanese>(owner);
    case TVIRuTipoCobranca::cobBanestes: return std::make_unique<TVIRuBancoBanestes>(owner);
    case TVIRuTipoCobranca::cobBancoDoNordeste: return std::make_unique<TVIRuBancoNordeste>(owner);
    case TVIRuTipoCobranca::cobBancoMercantil: return std::make_unique<TVIRuBancoMercantil>(owner);
    case TVIRuTipoCobranca::cobBancoDaAmazonia: return std::make_unique<TVIRuBancoAmazonia>(owner);
    case TVIRuTipoCobranca::cobBancoCora: return std::make_unique<TVIRuBancoCora>(owner);
    case TVIRuTipoCobranca::cobDaycoval: return std::make_unique<TVIRuBancoDaycoval>(owner);
    case TVIRuTipoCobranca::cobBTGPactual: return std::make_unique<TVIRuBancoBTGPactual>(owner);
    case TVIRuTipoCobranca::cobBancoC6: return std::make_unique<TVIRuBancoC6>(owner);
    case TVIRuTipoCobranca::cobBancoPefisa: return std::make_unique<TVIRuBancoPefisa>(owner);
    case TVIRuTipoCobranca::cobBancoOriginal: return std::make_unique<TVIRuBancoOriginal>(owner);
    case TVIRuTipoCobranca::cobBancoInter: return std::make_unique<TVIRuBancoInter>(owner);
    case TVIRuTipoCobranca::cobBS2: return std::make_unique<TVIRuBancoBS2>(owner);
    case TVIRuTipoCobranca::cobBancoFibra: return std::make_unique<TVIRuBancoFibra>(owner);
    case TVIRuTipoCobranca::cobBancoVotorantim: return std::make_unique<TVIRuBancoVotorantim>(owner);
    case TVIRuTipoCobranca::cobBancoIndustrialBrasil: return std::make_unique<TVIRuBancoIndustrialBrasil>(owner);
    case TVIRuTipoCobranca::cobBancoRendimento: return std::make_unique<TVIRuBancoRendimento>(owner);
    case TVIRuTipoCobranca::cobMoneyPlus: return std::make_unique<TVIRuBancoBradescoMoneyPlus>(owner);
    case TVIRuTipoCobranca::cobBancoAlfa: return std::make_unique<TVIRuBancoAlfa>(owner);
    case TVIRuTipoCobranca::cobBancoPine: return std::make_unique<TVIRuBancoPine>(owner);
    case TVIRuTipoCobranca::cobBancoPineBradesco: return std::make_unique<TVIRuBancoPineBradesco>(owner);
    default:
        return std::make_unique<TVIRuBancoClass>(owner);
    }
}

TVIRuBanco::TVIRuBanco(TVIRuBoleto& boleto)
    : m_boleto(&boleto), m_bancoClass(std::make_unique<TVIRuBancoClass>(*this))
{
}

TVIRuBanco::~TVIRuBanco() = default;

void TVIRuBanco::setTipoCobranca(TVIRuTipoCobranca value)
{
    if (value == m_tipoCobranca)
        return;
    if (m_localPagamento == m_bancoClass->GetLocalPagamento())
        m_localPagamento.clear();
    m_bancoClass.reset();
    m_tipoCobranca = value;
    m_bancoClass = CriarBancoClass(value, *this);
}

QString TVIRuBanco::LocalPagamento()
{
    if (m_localPagamento.isEmpty())
        m_localPagamento = m_bancoClass->GetLocalPagamento();
    return m_localPagamento;
}

void TVIRuBanco::setLocalPagamento(const QString& value)
{
    QString v = value;
    while (!v.isEmpty() && v.back().isSpace())
        v.chop(1);
    m_localPagamento = v;
}

QString TVIRuBanco::ConverterCodigoBarrasITF25ParaLinhaDigitavel(const QString& codigoBarras) const
{
    return BoletoTexto::SomenteNumeros(m_bancoClass->MontarLinhaDigitavel(codigoBarras, nullptr));
}

TVIRuTipoCobranca TVIRuBoleto::GetTipoCobranca(int numeroBanco, const QString& carteira)
{
    using T = TVIRuTipoCobranca;
    const int cart = BoletoTexto::LerInteiro(carteira).value_or(-1);
    switch (numeroBanco) {
    case 1: return T::cobBancoDoBrasil;
    case 3: return T::cobBancoDaAmazonia;
    case 4: return T::cobBancoDoNordeste;
    case 8: case 33: case 353: return T::cobSantander;
    case 21: return T::cobBanestes;
    case 25: return T::cobBancoAlfa;
    case 41: return T::cobBanrisul;
    case 47: return T::cobBanese;
    case 70: return T::cobBRB;
    case 77: return T::cobBancoInter;
    case 84: return T::cobUniprimeNortePR;
    case 85: return T::cobBancoCECRED;
    case 91: return T::cobUnicredRS;
    case 97: return T::cobCrediSIS;
    case 99: return T::cobUniprime;
    case 104: return T::cobCaixaEconomica;
    case 107: return T::cobBancoBocomBBM;
    case 133: return T::cobBancoCresol;
    case 136: return T::cobUnicredES;
    case 174: return T::cobBancoPefisa;
    case 208: return T::cobBTGPactual;
    case 212: return T::cobBancoOriginal;
    case 218: return T::cobBS2;
    case 224: return T::cobBancoFibra;
    case 237: return T::cobBradesco;
    case 246: return T::cobBancoABCBrasil;
    case 274: return T::cobMoneyPlus;
    case 322: return T::cobBancoSulcredi;
    case 329: return T::cobBancoQITechSCD;
    case 336: return T::cobBancoC6;
    case 341: return T::cobItau;
    case 389: return T::cobBancoMercantil;
    case 399: return T::cobHSBC;
    case 403: return T::cobBancoCora;
    case 422: return T::cobBancoSafra;
    case 457: return T::cobBancoUY3;
    case 604: return T::cobBancoIndustrialBrasil;
    case 633: return T::cobBancoRendimento;
    case 637: return cart == 109 ? T::cobBancoSofisaItau : T::cobBancoSofisaSantander;
    case 643: return cart == 9 ? T::cobBancoPineBradesco : T::cobBancoPine;
    case 655: return T::cobBancoVotorantim;
    case 707: return T::cobDaycoval;
    case 745: return T::cobCitiBank;
    case 748: return T::cobSicred;
    case 756: return T::cobBancoob;
    default:
        throw EVIRuBoleto(QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: %1")
                              .arg(numeroBanco));
    }
}
