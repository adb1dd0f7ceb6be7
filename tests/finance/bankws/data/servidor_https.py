# A small HTTPS server for the bank-client tests. It records every request (method, path,
# headers in order, body, the client certificate's CN) as one JSON line in pedidos.jsonl,
# and answers with the first line of respostas.jsonl, which it then removes. It prints
# "PRONTO <port>" once it listens.
import gzip
import http.server
import json
import os
import ssl
import sys

pasta, certificado, chave = sys.argv[1], sys.argv[2], sys.argv[3]
FILA = os.path.join(pasta, "respostas.jsonl")
PEDIDOS = os.path.join(pasta, "pedidos.jsonl")


def proxima_resposta():
    try:
        with open(FILA, encoding="utf-8") as f:
            linhas = [l for l in f.read().splitlines() if l.strip()]
    except FileNotFoundError:
        linhas = []
    if not linhas:
        return {"status": 599, "corpo": "nenhuma resposta preparada"}
    with open(FILA, "w", encoding="utf-8") as f:
        f.write("".join(l + "\n" for l in linhas[1:]))
    return json.loads(linhas[0])


class Tratador(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def tratar(self):
        tamanho = int(self.headers.get("Content-Length") or 0)
        corpo = self.rfile.read(tamanho) if tamanho else b""
        cn = ""
        peer = self.connection.getpeercert()
        for rdn in (peer or {}).get("subject", ()):
            for nome, valor in rdn:
                if nome == "commonName":
                    cn = valor
        pedido = {
            "metodo": self.command,
            "caminho": self.path,
            "cabecalhos": [[k, v] for k, v in self.headers.items()],
            "corpo": corpo.decode("utf-8", "replace"),
            "certificadoCliente": cn,
        }
        with open(PEDIDOS, "a", encoding="utf-8") as f:
            f.write(json.dumps(pedido) + "\n")
        r = proxima_resposta()
        dados = r.get("corpo", "").encode(r.get("codificacao", "utf-8"))
        if r.get("gzip"):
            dados = gzip.compress(dados)
        self.send_response(r["status"], r.get("razao"))
        for nome, valor in r.get("cabecalhos", {}).items():
            self.send_header(nome, valor)
        self.send_header("Content-Length", str(len(dados)))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(dados)

    do_GET = do_POST = do_PATCH = do_PUT = do_DELETE = tratar


contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
contexto.load_cert_chain(certificado, chave)
contexto.load_verify_locations(certificado)
contexto.verify_mode = ssl.CERT_OPTIONAL
servidor = http.server.HTTPServer(("127.0.0.1", 0), Tratador)
servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
print("PRONTO", servidor.server_address[1], flush=True)
servidor.serve_forever()
