# Builds Itaú and Sofisa fixtures from the record positions, independently of the C++ writer:
# return files to read back, and the remittances expected from the titles of bancoitau_test.cpp
# (the file date masked with '#').
import os
out=os.path.dirname(os.path.abspath(__file__))
def rec(n, fields, fill=' '):
    line=[fill]*n
    for pos,val in fields:
        for i,ch in enumerate(val):
            line[pos-1+i]=ch
    s=''.join(line); assert len(s)==n, (len(s), fields[:2])
    return s
def z(v,w): s=str(v); assert len(s)<=w; return s.rjust(w,'0')
def a(v,w): return v.ljust(w)[:w]
def b(v,w): return v.rjust(w)[:w]
def w(name, lines):
    with open(os.path.join(out,name),'wb') as f:
        f.write(('\r\n'.join(lines)+'\r\n').encode('cp1252'))
cnpj='11222333000181'

# ---- CNAB 400 return
def hdr(banco='341', nome='BANCO ITAU SA'):
    return rec(400,[(1,'02RETORNO01COBRANCA'),(27,'1234'),(31,'00'),(33,'12345'),(38,'6'),
                    (47,a('LOJA EXEMPLO LTDA',30)),(77,banco),(80,a(nome,15)),(95,'110325'),(101,' '*8),(109,'00007'),
                    (114,'120325'),(395,'000001')])
def det(seq, nn, code, venc, valor, recebido, credito, seu, especie='01', juros=0, motivos='00000000', motivo4='0000', liq='B1'):
    return rec(400,[(1,'1'),(2,'02'),(4,cnpj),(18,'1234'),(22,'00'),(24,'12345'),(29,'6'),(38,a(seu,25)),
        (63,z(nn,8)),(71,z(0,12)),(83,'109'),(86,z(nn,8)),(94,'6'),(108,'I'),(109,code),(111,'110325'),(117,a('NF1001-1',10)),
        (127,z(nn,8)),(147,venc),(153,z(valor,13)),(166,'341'),(169,'1234'),(173,'6'),(174,especie),(176,z(150,13)),
        (189,z(0,26)),(215,z(0,13)),(228,z(0,13)),(241,z(0,13)),(254,z(recebido,13)),(267,z(juros,13)),(280,z(0,13)),
        (296,credito),(302,motivo4),(325,a('JOSE DA CONCEICAO',30)),(378,motivos),(393,liq),(395,z(seq,6))])
pix=rec(400,[(1,'3'),(2,'00020101021226BR.GOV.BCB.PIX'),(395,'000003')])
d1=det(2,1,'06','100325',15000,15100,'120325','TIT-1',juros=100)
d2=det(4,2,'03','200325',23499,0,'000000','TIT-2',especie='99',motivos='00050018')
d3=det(5,3,'25','050425',999,0,'000000','TIT-3',especie='  ',motivo4='1339')
trl=rec(400,[(1,'9'),(2,'2'),(3,'01'),(5,'341'),(395,'000006')])
w('itau_retorno_400.ret',[hdr(),d1,pix,d2,d3,trl])
w('itau_retorno_400_outro_banco.ret',[hdr('237','BRADESCO'),d1,trl])
w('itau_retorno_400_truncado.ret',[hdr(),d1,d2,d3[:250]])
bad=d2[:152]+'00000000234A9'+d2[165:]
w('itau_retorno_400_valor_nao_numerico.ret',[hdr(),d1,bad,d3,trl])
sof=rec(400,[(1,'1'),(2,'02'),(4,cnpj),(18,a('SOF12345678',20)),(38,a('TIT-9',25)),(63,z(9,8)),(83,'109'),(109,'40'),
             (111,'110325'),(147,'100325'),(153,z(100,13)),(166,'341'),(174,'01'),(395,'000002')])
w('sofisa_retorno_400.ret',[hdr('637','BANCO SOFISA SA'),sof,trl])

# ---- CNAB 240 return
fh=rec(240,[(1,'34100000'),(18,'2'),(19,cnpj),(53,'01234'),(59,'000000012345'),(72,'6'),
            (73,a('LOJA EXEMPLO LTDA',30)),(103,a('BANCO ITAU SA',30)),(143,'2'),(144,'11032025'),(152,'101500'),
            (158,'000007'),(164,'040'),(167,'00000')])
lh=rec(240,[(1,'34100011T01'),(14,'030'),(18,'2'),(19,'0'+cnpj)])
def segT(seq,nn,code,venc,valor,seu,motivos='0000000000'):
    return rec(240,[(1,'3410001'),(8,'3'),(9,z(seq,5)),(14,'T'),(16,code),(18,'01234'),(23,' '),(24,'000000012345'),(36,' '),(37,'6'),
        (38,'109'),(41,z(nn,8)),(49,' '*9),(58,'1'),(59,a('NF1001-1',10)),(69,' '*5),(74,venc),(82,z(valor,15)),(97,'341'),(100,'01234'),(105,' '),
        (106,a(seu,25)),(131,'09'),(133,'1'),(134,'000'+'52998224725'+'0'),(149,a('JOSE DA CONCEICAO',40)),(189,'0'*10),
        (199,z(150,15)),(214,motivos),(224,' '*17)])
def segU(seq,code,recebido,ocorr,credito,juros=0):
    return rec(240,[(1,'3410001'),(8,'3'),(9,z(seq,5)),(14,'U'),(16,code),(18,z(juros,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),
        (78,z(recebido,15)),(93,z(recebido,15)),(108,z(0,15)),(123,z(0,15)),(138,ocorr),(146,credito),(154,'0000'),(158,'00000000'),
        (166,z(0,15)),(181,' '*30),(211,'000'),(214,'0'*20),(234,' '*7)])
recs=[fh,lh,segT(1,1,'06','10032025',15000,'TIT-1'),segU(2,'06',15000,'11032025','12032025'),
      segT(3,2,'94','20032025',23499,'TIT-2','0500000000'),segU(4,'94',0,'11032025','00000000')]
lt=rec(240,[(1,'3410001'),(8,'5'),(18,z(6,6))])
ft=rec(240,[(1,'3419999'),(8,'9'),(18,'000001'),(24,z(8,6))])
w('itau_retorno_240.ret',recs+[lt,ft])

# ---- CNAB 400 remittance of the test titles (header date masked)
def mod10(s):
    tot=0;wt=2
    for ch in reversed(s):
        p=int(ch)*wt; tot+=p//10+p%10; wt=3-wt
    d=10-tot%10; return '0' if d==10 else str(d)
def up(t): return ''.join(c.upper() if 'a'<=c<='z' else c for c in t)   # the writers change only a-z
NOME=up('José da Conceição')
END='RUA DAS FLORES 100 SALA 2'
def seqf(n): return (395,z(n,6))
h=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,'1234'),(31,'00'),(33,'12345'),(38,'6'),(47,a('LOJA EXEMPLO LTDA',30)),
           (77,'341'),(80,a('BANCO ITAU SA',15)),(95,'######'),(395,'000001')])
def r1(seq,insc,nins,nn,seu,venc,valor,instr1='00',mora=0,ddesc='000000',desc=0,campo352=' '*34+'000000',prazo='00'):
    return rec(400,[(1,'1'),(2,insc),(4,nins),(18,'1234'),(22,'00'),(24,'12345'),(29,'6'),(34,'0000'),(38,a(seu,25)),
        (63,z(nn,8)),(71,'0'*13),(84,'109'),(108,'I'),(109,'01'),(111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),
        (140,'341'),(143,'00000'),(148,'01'),(150,'N'),(151,'020125'),(157,instr1),(159,'00'),(161,z(mora,13)),(174,ddesc),
        (180,z(desc,13)),(193,'0'*13),(206,'0'*13),(219,'01'),(221,'00052998224725'),(235,a(NOME,30)),(275,a(END,40)),
        (315,a('CENTRO',12)),(327,'80010000'),(335,a('CURITIBA',15)),(350,'PR'),(352,a(campo352,40)),(392,prazo),seqf(seq)])
def r3(seq,chave,txid): return rec(400,[(1,'3'),(2,a(chave,77)),(79,a(txid,64)),seqf(seq)])
CHAVE='PIX@LOJA.EXAMPLE.COM'
lines=[h,
  r1(2,'02',cnpj,1,'TIT-1','100325',15000), r3(3,CHAVE,''),
  r1(4,'03','00052998224725',2,'TIT-2','200325',23499,instr1='81',mora=33,ddesc='150325',desc=500,
     campo352=a('MARIA SOUZA',30)+'    '+'210325',prazo='10'),
  rec(400,[(1,'2'),(2,'2'),(3,'21032025'),(11,z(200,13)),seqf(5)]),
  r3(6,'','TX2025ABC'),
  rec(400,[(1,'5'),(2,a('COMPRAS@EXAMPLE.COM',120)),(122,'01'),(124,'00052998224725'),(190,'80010000'),
           (354,'170325'),(360,z(300,13)),seqf(7)]),
  rec(400,[(1,'61'),(3,'1234'),(7,'00'),(9,'12345'),(14,'6'),(15,'172'),(18,'00000003'),(26,mod10('1234'+'12345'+'172'+'00000003')),
           (27,'0'),(28,'R$  '),(32,z(999,13)),(45,a('TIT-3',10)),(55,'050425'),(61,'01'),(63,'N'),(64,'020125'),(70,'01'),
           (72,'000052998224725'),(87,a(NOME,30)),(126,a(END,40)),(166,a('CENTRO',12)),(178,'80010000'),(186,a('CURITIBA',15)),
           (201,'PR'),(237,a('PAGAVEL EM QUALQUER BANCO',55)),(347,'01'),(349,'0'*15),seqf(8)]),
  rec(400,[(1,'62'),(3,a(up('Não receber após 30 dias'),69)),(72,a(up('Juros de 1% ao mês'),69)),seqf(9)]),
  rec(400,[(1,'9'),seqf(10)]),
]
w('itau_remessa_400.rem',lines)

# ---- CNAB 240 remittance of the same titles (file date and time, lot date masked); the
# guarantor type follows the guarantor's Pessoa, pFisica "1" by default, even without one
NOME240='José da Conceição'   # the 240 writer keeps the case
END240='Rua das Flores 100 Sala 2'
fh=rec(240,[(1,'34100000'),(18,'2'),(19,cnpj),(53,'01234'),(59,'000000012345'),(72,'6'),(73,a('Loja Exemplo Ltda',30)),
            (103,a('BANCO ITAU SA',30)),(143,'1'),(144,'#'*14),(158,'000007'),(164,'040'),(167,'00000'),(226,'000')])
lh=rec(240,[(1,'34100011R01'),(14,'030'),(18,'2'),(19,'0'+cnpj),(54,'01234'),(60,'000000012345'),(73,'6'),
            (74,a('Loja Exemplo Ltda',30)),(184,'00000007'),(192,'#'*8),(200,'00000000')])
def p(seq,cart,nn,venc,valor,seu,mora=0,djuros='00000000',ddesc='00000000',desc=0,prot='0',prazo='00',baixa='0',dbaixa='00'):
    dac=mod10(cart+z(nn,8)) if cart in ('112',) else mod10('1234'+'12345'+cart+z(nn,8))
    return rec(240,[(1,'3410001'),(8,'3'),(9,z(seq,5)),(14,'P'),(16,'01'),(18,'0'),(19,'1234'),(24,'0000000'),(31,'12345'),(37,'6'),
        (38,cart),(41,z(nn,8)),(49,dac),(58,'00000'),(63,a('NF1001-1',10)),(78,venc),(86,z(valor,15)),(101,'00000'),(106,'0'),
        (107,'01'),(109,'N'),(110,'02012025'),(118,'0'),(119,djuros),(127,z(mora,15)),(142,'0'),(143,ddesc),(151,z(desc,15)),
        (166,'0'*15),(181,'0'*15),(196,a(seu,25)),(221,prot),(222,prazo),(224,baixa),(225,dbaixa),(227,'0'*13)])
def q(seq,avtipo='1',avcpf='0'*15,avnome=''):
    return rec(240,[(1,'3410001'),(8,'3'),(9,z(seq,5)),(14,'Q'),(16,'01'),(18,'1'),(19,'000052998224725'),(34,a(NOME240,30)),
        (74,a(END240,40)),(114,a('Centro',15)),(129,'80010000'),(137,a('Curitiba',15)),(152,'PR'),(154,avtipo),(155,avcpf),
        (170,a(avnome,30)),(210,'000')])
r=rec(240,[(1,'3410001'),(8,'3'),(9,z(5,5)),(14,'R'),(16,'01'),(18,'0'),(19,'17032025'),(27,z(300,15)),(42,'0'),(43,'00000000'),
    (51,'0'*15),(66,'2'),(67,'21032025'),(75,z(200,15)),(200,'0'*16),(217,'0'*12),(231,'0')])
lt=rec(240,[(1,'3410001'),(8,'5'),(18,z(9,6)),(24,z(3,6)),(30,z(15000+23499+999,17)),(47,'0'*69)])
ft=rec(240,[(1,'3419999'),(8,'9'),(18,'000001'),(24,z(11,6)),(30,'000000')])
w('itau_remessa_240.rem',[fh,lh,
   p(1,'109',1,'10032025',15000,'TIT-1'), q(2),
   p(3,'109',2,'20032025',23499,'TIT-2',mora=33,djuros='21032025',ddesc='15032025',desc=500,prazo='10',baixa='1',dbaixa='30'),
   q(4,'1','000052998224725','Maria Souza'), r,
   p(6,'172',3,'05042025',999,'TIT-3',prot='7',prazo='05'), q(7), lt, ft])
badU=segU(4,'94',0,'11032025','00000000')
badU=badU[:77]+'0000000000001X5'+badU[92:]
w('itau_retorno_240_valor_nao_numerico.ret',recs[:5]+[badU,lt,ft])
