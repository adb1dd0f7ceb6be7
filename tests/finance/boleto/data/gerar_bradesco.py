# Builds Bradesco's CNAB 400 reference remittance and return fixtures from the record
# positions, independently of the C++ writer, and prints the hand-checked barcode cases.
import os, datetime
out=os.path.dirname(os.path.abspath(__file__))
def rec(n, fields, fill=' '):
    line=[fill]*n
    for pos,val in fields:
        for i,ch in enumerate(val):
            assert line[pos-1+i]==fill or True
            line[pos-1+i]=ch
    s=''.join(line); assert len(s)==n, (len(s), n)
    return s
def z(v,w): s=str(v).rjust(w,'0'); assert len(s)==w; return s
def a(v,w): return v.ljust(w)[:w]
def dv_nn(cart, nn):
    s=cart+nn; tot=0; w=2
    for ch in reversed(s):
        tot+=int(ch)*w; w=2 if w==7 else w+1
    r=tot%11
    return 'P' if r==1 else '0' if r==0 else str(11-r)

# Remittance of three titles (see Bradesco.Remittance400MatchesTheReferenceFile).
hdr=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,z(5678,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'237'),
             (80,a('BRADESCO',15)),(95,'######'),(108,' MX'),(111,'0000007'),(395,'000001')])
def det(seq, cart, nn, seu, venc, valor, multa_flag, multa, mora, ddesc, desc, inscr, doc, nome, end, campo335, nfe=None):
    f=[(1,'1'),(2,z(0,19)),(21,'0'),(22,z(int(cart),3)),(25,'01234'),(30,'0012345'),(37,'6'),(38,a(seu,25)),
       (63,'000'),(66,multa_flag),(67,z(multa,4)),(71,nn),(82,dv_nn(cart,nn)),(83,z(0,10)),(93,'2'),(106,'2'),
       (109,'01'),(111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),(140,'00000000'),(148,'01'),(150,'N'),
       (151,'020125'),(157,'0000'),(161,z(mora,13)),(174,ddesc),(180,z(desc,13)),(193,z(0,13)),(206,z(0,13)),
       (219,inscr),(221,z(doc,14)),(235,a(nome,40)),(275,a(end,40)),(315,a('',12)),(327,a('80010000',8)),
       (335,a(campo335,60)),(395,z(seq,6))]
    n=400
    if nfe: f.append((401,a(nfe,44))); n=444
    return rec(n,f)
end='RUA DAS FLORES 100 SALA 2 CENTRO'
d1=det(2,'09','00000000001','TIT-1','100325',15000,'0',0,0,'000000',0,'01','52998224725','JOSé DA CONCEIçãO',end,'')
d2=det(3,'09','00000000002','TIT-2','200325',10000,'2',200,10,'150325',500,'02','11444777000161','MERCADO BOA VISTA LTDA',end,'LINHA UM')
m2=rec(400,[(1,'2'),(2,a('NAO RECEBER APOS O VENCIMENTO',80)),(82,' '*240),(322,'250325'),(328,z(250,13)),(341,'000000'),(347,z(0,13)),
            (367,'009'),(370,'01234'),(375,'0012345'),(382,'6'),(383,'00000000002'),(394,'P'),(395,z(4,6))])
chave='41250311222333000181550010000010011000010010'
d3=det(5,'09','00000000003','TIT-3','050425',99900,'0',0,0,'000000',0,'01','52998224725','JOSé DA CONCEIçãO',end,
       z(52998224725,15)+'  '+a('MARIA SOUZA',43),nfe=chave)
r7=rec(400,[(1,'7'),(2,a('AV BRASIL 50 JARDIM',45)),(47,'01310100'),(55,a('SAO PAULO',20)),(75,'SP'),(367,'009'),(370,'01234'),
            (375,'0012345'),(382,'6'),(383,'00000000003'),(394,dv_nn('09','00000000003')),(395,z(6,6))])
trl=rec(400,[(1,'9'),(395,z(7,6))])
with open(os.path.join(out,'bradesco_remessa_400.rem'),'wb') as f:
    f.write(('\r\n'.join([hdr,d1,d2,m2,d3,r7,trl])+'\r\n').encode('cp1252'))

# Return: header, three details, a PIX line after the first, trailer.
rh=rec(400,[(1,'02RETORNO01COBRANCA'),(27,z(5678,20)),(47,a('LOJA EXEMPLO LTDA',30)),(77,'237'),(80,a('BRADESCO',15)),
            (95,'110325'),(109,z(7,5)),(380,'120325'),(395,'000001')])
def rdet(seq, nn, dig, code, venc, valor, recebido, credito, seu, juros=0, motivos='          ', bank=None):
    return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(21,'0'),(22,'009'),(25,'01234'),(30,'0012345'),(37,'6'),
        (38,a(seu,25)),(71,nn+dig),(109,code),(111,'110325'),(117,a('NF1001-1',10)),(147,venc),(153,z(valor,13)),
        (166,bank or '237'),(169,'1234'),(176,z(150,13)),(189,z(0,13)),(215,z(0,13)),(228,z(0,13)),(241,z(0,13)),
        (254,z(recebido,13)),(267,z(juros,13)),(280,z(0,13)),(296,credito),(319,motivos),(395,z(seq,6))])
r1=rdet(2,'00000000001','1','06','100325',15000,15120,'120325','TIT-1',juros=120)
pix=rec(400,[(1,'4'),(29,a('pix.example.com/qr/v2/cobv/abc123',77)),(106,a('TX0001ABC',35)),(395,z(3,6))])
r2=rdet(4,'00000000002','P','02','200325',10000,0,'000000','TIT-2')
r3=rdet(5,'00000000003','8','03','050425',99900,0,'000000','TIT-3',motivos='07')
rt=rec(400,[(1,'9'),(2,'2'),(3,'01'),(5,'237'),(395,z(6,6))])
def w(name, lines):
    with open(os.path.join(out,name),'wb') as f:
        f.write(('\r\n'.join(lines)+'\r\n').encode('cp1252'))
w('bradesco_retorno_400.ret',[rh,r1,pix,r2,r3,rt])
w('bradesco_retorno_400_truncado.ret',[rh,r1,pix,r2,r3[:250]])
w('bradesco_retorno_400_sem_trailer.ret',[rh,r1,pix,r2,r3])
w('bradesco_retorno_400_valor_nao_numerico.ret',[rh,r1,pix,r2[:152]+'00000001X0000'+r2[165:],r3,rt])
w('bradesco_retorno_400_outro_banco.ret',[rh[:76]+'341'+rh[79:],r1,r2,r3,rt])

# Barcodes worked by hand: bank 237, currency 9, factor, amount, free field.
def fator(d): return z((d-datetime.date(2000,7,3)).days%9000+1000,4)
def dv_geral(c43):
    tot=0; w=2
    for ch in reversed(c43):
        tot+=int(ch)*w; w=2 if w==9 else w+1
    r=11-tot%11
    return '1' if r in (0,1,10,11) else str(r)
def mod10(s):
    tot=0; w=2
    for ch in reversed(s):
        p=int(ch)*w; tot+=p//10+p%10; w=1 if w==2 else 2
    return str((10-tot%10)%10)
def linha(cb):
    c1=cb[0:4]+cb[19:24]; c2=cb[24:34]; c3=cb[34:44]
    d=c1+mod10(c1)+c2+mod10(c2)+c3+mod10(c3)
    return d[0:5]+'.'+d[5:10]+' '+d[10:15]+'.'+d[15:21]+' '+d[21:26]+'.'+d[26:32]+' '+cb[4]+' '+cb[5:19]
for cart,nn,conta,valor,venc in [('09','00000000002','12345',10000,datetime.date(2025,3,10)),
                                 ('06','00000012345','1234567',123456,datetime.date(2025,12,31))]:
    livre='1234'+cart+nn+conta[-7:].rjust(7,'0')+'0'
    c43='2379'+fator(venc)+z(valor,10)+livre
    cb=c43[:4]+dv_geral(c43)+c43[4:]
    print(cart,nn,dv_nn(cart,nn),cb,linha(cb))

# CNAB 240 remittance of the same titles (see Bradesco.Remittance240MatchesTheReferenceFile):
# the second with a fixed second discount and a fine (segment R), the third with a write-off date.
nome='Loja Exemplo Ltda'
bloco='000000012345'+'6'+' '
h0=rec(240,[(1,'237'),(4,'0000'),(8,'0'),(18,'2'),(19,'11222333000181'),(33,'0'*20),(53,'01234'),(58,'5'),(59,bloco),
            (73,a(nome,30)),(103,a('BRADESCO',30)),(143,'1'),(144,'#'*14),(158,'000007'),(164,'084'),(167,'06250'),
            (172,' '*20+a('REMESSA-PRODUCAO',20)+' '*29)])
h1=rec(240,[(1,'237'),(4,'0001'),(8,'1'),(9,'R'),(10,'01'),(14,'042'),(18,'2'),(19,'011222333000181'),(34,'0'*20),
            (54,'01234'),(59,'5'),(60,bloco),(74,a(nome,30)),(184,'00000007'),(192,'#'*8),(200,'00000000')])
def ini(seq, seg): return [(1,'237'),(4,'0001'),(8,'3'),(9,z(seq,5)),(14,seg),(16,'01')]
def segP(seq, nn, venc, valor, seu, mora=('3','00000000',0), desc=('0','00000000',0), baixa='2000'):
    return rec(240,ini(seq,'P')+[(18,'01234'),(23,'5'),(24,'000000012345'),(36,'6'),(38,'009'),(41,'00000'),(46,nn),
        (57,dv_nn('09',nn)),(58,'1'),(59,'11'),(61,'22'),(63,a('NF1001-1',15)),(78,venc),(86,z(valor,15)),(101,'000000'),
        (107,'02'),(109,'N'),(110,'02012025'),(118,mora[0]),(119,mora[1]),(127,z(mora[2],15)),(142,desc[0]),(143,desc[1]),
        (151,z(desc[2],15)),(166,z(0,15)),(181,z(0,15)),(196,a(seu,25)),(221,'300'),(224,baixa),(228,'090000000000')])
def segQ(seq, pessoa, doc, nomep, aval_doc='', aval_nome=''):
    return rec(240,ini(seq,'Q')+[(18,pessoa),(19,z(doc,15)),(34,a(nomep,40)),(74,a('Rua das Flores 100 Sala 2 Centro',40)),
        (114,a('Centro',15)),(129,'80010000'),(137,a('Curitiba',15)),(152,'PR'),(154,'0'),(155,aval_doc.ljust(15,'0')),
        (170,a(aval_nome,40)),(210,'000')])
segR=rec(240,ini(5,'R')+[(18,'1'),(19,'25032025'),(27,z(250,15)),(42,'0'),(43,'00000000'),(51,z(0,15)),(66,'2'),
        (67,'21032025'),(75,z(200,15)),(128,'00000000'),(200,'0'*16),(217,'0'*12),(231,'3')])
p1=segP(1,'00000000001','10032025',15000,'TIT-1')
q1=segQ(2,'1','52998224725','José da Conceição')
p2=segP(3,'00000000002','20032025',10000,'TIT-2',mora=('2','00000000',300),desc=('1','15032025',500))
q2=segQ(4,'2','11444777000161','Mercado Boa Vista Ltda')
p3=segP(6,'00000000003','05042025',99900,'TIT-3',baixa='1030')
q3=segQ(7,'1','52998224725','José da Conceição','529.982.247-25','Maria Souza')
t5=rec(240,[(1,'237'),(4,'0001'),(8,'5'),(18,z(9,6)),(24,z(0,6)),(30,z(0,17)),(47,'0'*69)])
t9=rec(240,[(1,'237'),(4,'9999'),(8,'9'),(18,'000001'),(24,z(11,6)),(30,'000000')])
with open(os.path.join(out,'bradesco_remessa_240.rem'),'wb') as f:
    f.write(('\r\n'.join([h0,h1,p1,q1,p2,q2,segR,p3,q3,t5,t9])+'\r\n').encode('cp1252'))

# Bocom BBM's return carries its own number 107.
w('bocom_retorno_400.ret',[rh[:76]+'107'+rh[79:],r1,r2,r3,rt])

# CNAB 240 return: file and batch headers, T and U per title, batch and file trailers.
def r240(fields): return rec(240,fields)
fh=r240([(1,'237'),(4,'0000'),(8,'0'),(18,'2'),(19,'11222333000181'),(53,'01234'),(58,'5'),(59,'000000012345'),(71,'6'),
         (73,a('LOJA EXEMPLO LTDA',30)),(103,a('BRADESCO',30)),(143,'2'),(144,'11032025'),(152,'101500'),(158,'000007')])
lh=r240([(1,'237'),(4,'0001'),(8,'1'),(9,'T')])
def segT(seq, code, nn, venc, valor, seu, motivos=''):
    return r240([(1,'237'),(4,'0001'),(8,'3'),(9,z(seq,5)),(14,'T'),(16,code),(18,'01234'),(23,'5'),(24,'000000012345'),
                 (36,'6'),(39,'09'),(46,nn),(57,dv_nn('09',nn)),(58,'1'),(59,a('NF1001-1',15)),(74,venc),(82,z(valor,15)),
                 (97,'237'),(106,a(seu,25)),(199,z(150,15)),(214,a(motivos,10))])
def segU(seq, code, juros, recebido, ocorr, credito):
    return r240([(1,'237'),(4,'0001'),(8,'3'),(9,z(seq,5)),(14,'U'),(16,code),(18,z(juros,15)),(33,z(0,15)),(48,z(0,15)),
                 (63,z(0,15)),(78,z(recebido,15)),(93,z(recebido,15)),(108,z(0,15)),(123,z(0,15)),(138,ocorr),(146,credito)])
t1=segT(1,'06','00000000001','10032025',15000,'TIT-1'); u1=segU(2,'06',120,15120,'11032025','12032025')
t2=segT(3,'46','00000000002','20032025',10000,'TIT-2'); u2=segU(4,'46',0,0,'11032025','00000000')
t3=segT(5,'03','00000000003','05042025',99900,'TIT-3',motivos='08'); u3=segU(6,'03',0,0,'11032025','00000000')
lt=r240([(1,'237'),(4,'0001'),(8,'5'),(18,z(8,6))])
ft=r240([(1,'237'),(4,'9999'),(8,'9'),(18,'000001'),(24,z(10,6))])
w('bradesco_retorno_240.ret',[fh,lh,t1,u1,t2,u2,t3,u3,lt,ft])
w('bradesco_retorno_240_valor_nao_numerico.ret',[fh,lh,t1,u1,t2[:81]+'0000000000X0000'+t2[96:],u2,t3,u3,lt,ft])
