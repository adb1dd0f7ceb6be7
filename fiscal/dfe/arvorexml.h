// A compact XML tree for signing: a strict, fast parser of the XML the fiscal families write
// (UTF-8, elements, attributes, namespaces, text, CDATA, comments, processing instructions,
// the predefined and character references), libxml2 for anything else, and Canonical XML 1.0
// written straight from the tree. Signing a document is dominated by the RSA operation;
// everything here stays small beside it.
#pragma once

#include "fiscal/dfe/leituraxml.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

class ArvoreXml {
public:
    enum class Tipo : unsigned char { Elemento, Texto, Comentario, Instrucao };
    struct No {
        Tipo tipo = Tipo::Elemento;
        int pai = -1;
        int primeiro = -1;
        int ultimo = -1;
        int proximo = -1;
        int anterior = -1;
        std::string_view nome;   // element qualified name; instruction target
        std::string_view texto;  // text and comment content; instruction data
        int atributosInicio = 0;
        int atributosQtd = 0;
        int nsInicio = 0;
        int nsQtd = 0;
        const char* fechamento = nullptr;  // where "</name>" stands in the parsed text, if it does
    };
    struct Atributo {
        std::string_view nome;   // qualified name
        std::string_view valor;  // decoded and normalised
    };
    struct DeclaracaoNs {
        std::string_view prefixo;  // empty for the default namespace
        std::string_view uri;
    };

    // Parses a whole document. The text must outlive the tree. False when it is not
    // well-formed (`erro` then holds libxml2's message) or is refused by ConferirTextoXml or
    // for its namespaces (`erro` holds the refusal); Defeito() tells which.
    bool Analisar(std::string_view xml, std::string& erro);
    DefeitoXml Defeito() const { return m_defeito; }
    // Parses one element written in the same text (a template) and returns it unattached.
    int AnalisarFragmento(std::string xml);

    int Raiz() const { return m_raiz; }
    int Quantidade() const { return int(m_nos.size()); }
    const No& operator[](int i) const { return m_nos[std::size_t(i)]; }
    void Desligar(int no);
    void AnexarFilho(int pai, int filho);
    void DefinirTexto(int elemento, std::string texto);  // its only child becomes this text

    std::string_view NomeLocal(int no) const;
    std::string_view Uri(int elemento) const;  // the namespace the element is in
    std::string_view ValorAtributo(int elemento, std::string_view nome) const;  // by qualified name
    // Depth-first from `inicio` (itself first) for an element of that local name and, when
    // given, namespace; -1 when none.
    int Achar(int inicio, std::string_view nomeLocal, std::string_view uri = {}) const;
    // The first element whose attribute `atributo` has `valor`; `duplicado` tells a second one.
    int AcharPorAtributo(std::string_view atributo, std::string_view valor, bool& duplicado) const;
    std::string TextoDe(int elemento) const;  // the text of its descendants

    // Canonical XML 1.0 without comments of the element's subtree (the whole document for
    // -1), leaving out the subtree `excluido` (the enveloped signature).
    void Canonico(int elemento, std::string& saida, int excluido = -1) const;
    // The whole document as XML text without line breaks: the canonical form with its
    // comments, line feeds in text written as references.
    void Serializar(std::string& saida) const;
    // One element's subtree the same way, declaring what its place in the tree needs.
    void SerializarNo(int elemento, std::string& saida) const;
    // True when the fast parser read the text, so element end tags point into it.
    bool LeituraDireta() const { return m_leituraDireta; }

private:
    bool analisarRapido(std::string_view xml);
    bool analisarLibXml2(std::string_view xml, std::string& erro);
    int analisarElemento(const char*& p, const char* fim, int pai);
    int novoNo(Tipo tipo, int pai);
    void limpar();
    void escrever(int no, std::string& saida, std::vector<DeclaracaoNs>& escopo, bool apice, int excluido,
                  bool comentarios, bool saidaFinal) const;
    void escopoDosAncestrais(int no, std::vector<DeclaracaoNs>& escopo) const;
    std::string_view guardar(std::string texto);

    std::vector<No> m_nos;
    std::vector<Atributo> m_atributos;
    std::vector<DeclaracaoNs> m_ns;
    std::deque<std::string> m_textos;  // decoded values; a deque keeps their addresses
    std::vector<int> m_antesDaRaiz;    // comments and instructions outside the root element
    std::vector<int> m_depoisDaRaiz;
    std::vector<DeclaracaoNs> m_escopo;  // parsing scratch: the namespaces in scope
    int m_raiz = -1;
    bool m_leituraDireta = false;
    DefeitoXml m_defeito = DefeitoXml::Nenhum;
};
